/*
 * A material begins as a copy of its shader's default values and keywords and then changes on its
 * own. Keywords are held twice, as names for queries and as bits, and SetKeyword changes both
 * together.
 */
#include "engine/render/Material.h"

#include "engine/core/Exceptions.h"

namespace Engine {

// The base is built first, so a missing shader is caught by Require before Name() is read through
// it.
Material::Material(ShaderPtr shader)
    : MaterialPropertyBlock(Require(shader, "A material's shader").Defaults()),
      _shader(std::move(shader)),
      _name(_shader->Name())
{
    for (const std::string& keyword : _shader->DefaultKeywords())
        EnableKeyword(keyword);
}

MaterialPtr Material::Create(std::string_view shaderName)
{
    return std::make_shared<Material>(Shader::Find(shaderName));
}

MaterialPtr Material::Clone() const
{
    return std::make_shared<Material>(*this);
}

void Material::SetKeyword(std::string_view keyword, bool enabled)
{
    const std::uint32_t bit = _shader->KeywordBit(keyword);
    if (enabled) {
        _keywords.emplace(keyword);
        _keywordBits |= bit;
    } else {
        // Erasing by string_view would need C++23, hence the temporary string.
        _keywords.erase(std::string(keyword));
        _keywordBits &= ~bit;
    }
}

std::string Material::GetTag(std::string_view tag) const
{
    const auto found = _tags.find(tag);
    return found == _tags.end() ? std::string() : found->second;
}

} // namespace Engine
