#pragma once

#include "engine/ui/Sprite.h"

#include <filesystem>
#include <unordered_map>
#include <vector>

struct hb_font_t;

namespace Engine {

class GlyphPainter;

/// One font file, owned by the FontLibrary. Lengths are in units of the font size. Outlines become distance fields,
/// so one picture of a glyph serves every size, outline and shadow.
class Font {
public:
    struct Glyph {
        /// Null where there is nothing to see. Rasterised when it is first drawn.
        SpritePtr Picture;
        /// From the pen.
        Rect Box;
    };

    struct PlacedGlyph {
        unsigned Id = 0;
        /// The index of its first character.
        std::size_t Character = 0;
        Vector2 Offset;
        float Advance = 0;
        bool RightToLeft = false;
    };

    /// Null when the file is missing or no font.
    static std::unique_ptr<Font> Open(const std::filesystem::path& file);
    /// Use Open.
    Font(const std::filesystem::path& file, std::shared_ptr<hb_font_t> font);

    bool Has(char32_t character) const;
    /// In reading order.
    std::vector<PlacedGlyph> Shape(std::u32string_view characters) const;
    const Glyph& GetGlyph(unsigned id);

private:
    Glyph MakeGlyph(unsigned id) const;

    std::shared_ptr<hb_font_t> _font;
    std::shared_ptr<GlyphPainter> _painter;
    std::unordered_map<unsigned, Glyph> _glyphs;
    float _unitsPerEm;
    bool _colored;
};

} // namespace Engine
