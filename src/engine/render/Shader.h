#pragma once

#include "engine/render/MaterialPropertyBlock.h"

#include <map>
#include <string>

namespace Engine {

namespace Gl {
class Program;
}

/// Lower queues are drawn first. From Transparent on, draws go from back to front.
namespace RenderQueue {
inline constexpr int FromShader = -1;
inline constexpr int Geometry = 2000;
inline constexpr int Transparent = 3000;
} // namespace RenderQueue

/// The values of the properties "_SrcBlend" and "_DstBlend".
enum class BlendFactor { Zero = 0, One = 1, DstColor = 2, SrcAlpha = 5, OneMinusSrcAlpha = 10 };

/// What a shader does with its "_StencilMask": nothing, mark its pixels with it, or keep off pixels so marked.
enum class StencilUse { None, Write, Avoid };

/// A GLSL program with its default properties and drawing state; docs/rendering.md has the format. A variant is
/// compiled for each set of keywords, when it is first drawn.
class Shader {
public:
    /// Throws FormatException for a malformed pragma.
    Shader(std::string name, std::string source);
    ~Shader();

    /// data/shaders/<name>.glsl, read once a run. Throws MissingReferenceException when there is none.
    static ShaderPtr Find(std::string_view name);

    const std::string& Name() const { return _name; }
    int Queue() const { return _queue; }
    StencilUse Stencil() const { return _stencil; }
    const MaterialPropertyBlock& Defaults() const { return _defaults; }
    const std::vector<std::string>& DefaultKeywords() const { return _defaultKeywords; }

    /// The keyword's bit in a variant; 0 when the shader does not react to it.
    std::uint32_t KeywordBit(std::string_view keyword) const;
    /// Each texture property with the bit of its keyword "Has<name>".
    const std::vector<std::pair<PropertyId, std::uint32_t>>& TextureBits() const { return _textureBits; }
    /// For the drawing code. Null, after one error in the log, when it does not compile.
    Gl::Program* Variant(std::uint32_t keywords) const;

    /// Keywords that the drawing code sets.
    static constexpr std::uint32_t InstancedBit = 1;
    static constexpr std::uint32_t ShadowsBit = 2;

private:
    void ReadPragma(const std::string& line);
    std::uint32_t AddKeyword(std::string keyword);
    void SetBlend(const std::string& mode);

    std::string _name;
    std::string _source;
    int _queue = RenderQueue::Geometry;
    StencilUse _stencil = StencilUse::None;
    MaterialPropertyBlock _defaults;
    std::vector<std::string> _keywords{"INSTANCED", "SHADOWS"};
    std::vector<std::string> _defaultKeywords;
    std::vector<std::pair<PropertyId, std::uint32_t>> _textureBits;
    mutable std::map<std::uint32_t, std::unique_ptr<Gl::Program>> _variants;
};

} // namespace Engine
