#pragma once

#include "engine/render/Shader.h"

#include <set>

namespace Engine {

/// A shader with values for its properties and a set of keywords. Shared by whatever draws with it.
class Material final : public MaterialPropertyBlock {
public:
    explicit Material(ShaderPtr shader);

    /// With the defaults of data/shaders/<shaderName>.glsl, and named after it.
    static MaterialPtr Create(std::string_view shaderName);
    MaterialPtr Clone() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const Shader& GetShader() const { return *_shader; }
    /// Whether the shader declares it.
    bool HasProperty(PropertyId id) const { return _shader->Defaults().Find(id) != nullptr; }

    TexturePtr MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }

    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.contains(keyword); }
    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    std::uint32_t KeywordBits() const { return _keywordBits; }

    int Queue() const { return _queue == RenderQueue::FromShader ? _shader->Queue() : _queue; }
    void SetQueue(int queue) { _queue = queue; }

    /// Empty when not set. Tags are notes for tools; drawing ignores them.
    std::string GetTag(std::string_view tag) const;
    void SetOverrideTag(std::string tag, std::string value) { _tags[std::move(tag)] = std::move(value); }

private:
    ShaderPtr _shader;
    std::string _name;
    std::set<std::string, std::less<>> _keywords;
    std::uint32_t _keywordBits = 0;
    int _queue = RenderQueue::FromShader;
    std::map<std::string, std::string, std::less<>> _tags;
};

} // namespace Engine
