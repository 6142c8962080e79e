#pragma once

#include "engine/math/Geometry.h"

#include <filesystem>
#include <memory>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

class Texture;

/// Rasterises the glyphs of one font file, which it opens on first use. Shared by the sprites that are yet to be
/// painted. A glyph that cannot be read throws.
class GlyphPainter {
public:
    static constexpr float PixelsPerEm = 56;
    static constexpr float DistanceRange = 12;

    explicit GlyphPainter(std::filesystem::path file) : _file(std::move(file)) {}

    /// `origin` is where the texture's lower left corner lies, in pixels from the pen.
    void PaintDistances(unsigned glyph, Vector2 origin, Texture& pixels);
    /// Centred in the texture.
    void PaintColor(unsigned glyph, Texture& pixels);

private:
    FT_FaceRec_& Face();
    void Check(int error) const;

    std::filesystem::path _file;
    std::shared_ptr<FT_LibraryRec_> _library;
    /// Freed with the library.
    FT_FaceRec_* _face = nullptr;
};

} // namespace Engine
