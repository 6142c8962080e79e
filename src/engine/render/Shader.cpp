#include "engine/render/Shader.h"

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/runtime/Runtime.h"

#include <sstream>

namespace Engine {

namespace {

constexpr std::string_view PragmaPrefix = "#pragma ";
constexpr std::size_t MaxKeywords = 32;

struct ShaderLibrary {
    std::map<std::string, ShaderPtr, std::less<>> ByName;
};

struct BlendMode {
    std::string_view Name;
    BlendFactor Source;
    BlendFactor Destination;
};

// For a new pixel of alpha 0.25, "alpha" weighs its colour by 0.25 and the old one by 0.75;
// "premultiplied" weighs them by 1 and 0.75, as the colour already contains its alpha.
constexpr BlendMode BlendModes[] = {
    {"off", BlendFactor::One, BlendFactor::Zero},
    {"alpha", BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha},
    {"premultiplied", BlendFactor::One, BlendFactor::OneMinusSrcAlpha},
    {"additive", BlendFactor::SrcAlpha, BlendFactor::One},
};

// Numbers that are missing stay 0: "1 0.5" gives (1, 0.5, 0, 0).
Vector4 ReadNumbers(std::istream& words)
{
    Vector4 numbers(0);
    words >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    return numbers;
}

} // namespace

Shader::Shader(std::string name, std::string source) : _name(std::move(name))
{
    SetBlend("off");
    for (const char* state : {"_ZWrite", "_ZTest", "_Cull"})
        _defaults.SetInt(state, 1);

    std::istringstream lines(std::move(source));
    for (std::string line; std::getline(lines, line); _source += '\n') {
        if (line.starts_with(PragmaPrefix))
            ReadPragma(line.substr(PragmaPrefix.size()));
        else
            _source += line;
    }
}

// Defined here because the header only declares Gl::Program, and destroying the variants needs the
// whole type.
Shader::~Shader() = default;

ShaderPtr Shader::Find(std::string_view name)
{
    auto& shaders = Global<ShaderLibrary>().ByName;
    if (const auto found = shaders.find(name); found != shaders.end())
        return found->second;

    const std::string file = fmt::format("shaders/{}.glsl", name);
    auto source = Resources::LoadText(file);
    auto shader = std::make_shared<const Shader>(std::string(name), Require(source, file.c_str()));
    shaders.emplace(name, shader);
    return shader;
}

void Shader::ReadPragma(const std::string& line)
{
    std::istringstream words(line);
    std::string kind;
    std::string word;
    if (!(words >> kind >> word))
        throw FormatException(fmt::format("Shader {}: incomplete pragma '{}'.", _name, line));

    if (kind == "queue") {
        std::istringstream(word) >> _queue;
    } else if (kind == "blend") {
        SetBlend(word);
    } else if (kind == "zwrite" || kind == "ztest" || kind == "cull") {
        _defaults.SetInt(kind == "zwrite" ? "_ZWrite" : kind == "ztest" ? "_ZTest" : "_Cull", word != "off");
    } else if (kind == "stencil") {
        _stencil = word == "write" ? StencilUse::Write : StencilUse::Avoid;
    } else if (kind == "property") {
        _defaults.SetVector(word.c_str(), ReadNumbers(words));
    } else if (kind == "texture") {
        _defaults.SetTexture(word.c_str(), nullptr);
        // "texture _MainTex" adds the keyword "Has_MainTex" and remembers its bit beside the
        // property.
        _textureBits.emplace_back(word.c_str(), AddKeyword("Has" + word));
    } else if (kind == "keywords" || kind == "enabled") {
        // The first word has been read already, hence the test at the end of the loop.
        do {
            AddKeyword(word);
            if (kind == "enabled")
                _defaultKeywords.push_back(word);
        } while (words >> word);
    } else {
        throw FormatException(fmt::format("Shader {}: unknown pragma '{}'.", _name, kind));
    }
}

// Adding a known keyword returns its existing bit. INSTANCED and SHADOWS come first in the list
// and must stay there to match InstancedBit and ShadowsBit, so a shader's first own keyword gets
// bit 4. The limit is the 32 bits of the mask.
std::uint32_t Shader::AddKeyword(std::string keyword)
{
    if (const std::uint32_t bit = KeywordBit(keyword))
        return bit;
    if (_keywords.size() == MaxKeywords)
        throw FormatException(fmt::format("Shader {} has too many keywords.", _name));
    _keywords.push_back(std::move(keyword));
    return 1u << (_keywords.size() - 1);
}

void Shader::SetBlend(const std::string& mode)
{
    const auto* found = std::ranges::find(BlendModes, mode, &BlendMode::Name);
    if (found == std::end(BlendModes))
        throw FormatException(fmt::format("Shader {}: unknown blend mode '{}'.", _name, mode));
    _defaults.SetInt("_SrcBlend", static_cast<int>(found->Source));
    _defaults.SetInt("_DstBlend", static_cast<int>(found->Destination));
}

std::uint32_t Shader::KeywordBit(std::string_view keyword) const
{
    const auto found = std::ranges::find(_keywords, keyword);
    return found == _keywords.end() ? 0 : 1u << (found - _keywords.begin());
}

// Compiles when the variant is new or its program is no longer current. Keywords 5, binary 101,
// define the first and third keyword. A program that failed to link stays stored, so it yields
// null again without another attempt while it is current.
Gl::Program* Shader::Variant(std::uint32_t keywords) const
{
    std::unique_ptr<Gl::Program>& program = _variants[keywords];
    if (!program || !program->IsCurrent()) {
        std::string defines;
        for (std::size_t index = 0; index < _keywords.size(); ++index) {
            if (keywords >> index & 1)
                defines += fmt::format("#define {}\n", _keywords[index]);
        }
        program = std::make_unique<Gl::Program>(_name, defines, _source);
    }
    return program->IsLinked() ? program.get() : nullptr;
}

} // namespace Engine
