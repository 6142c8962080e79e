#pragma once

#include "engine/text/TextStyle.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

class Sprite;

/// One glyph or inline sprite. Lengths are in units of the label's font size.
struct ShapedGlyph {
    /// Null where there is nothing to see. It lasts as long as the Runtime.
    const Sprite* Picture = nullptr;
    /// Where the picture goes, from the pen on the baseline.
    Rect Box;
    float Advance = 0;
    float Scale = 1;
    std::optional<Engine::Color> Color;
    /// The glyphs of one character share it.
    std::size_t ByteIndex = 0;
    bool IsSpace = false;
    bool IsLineBreak = false;
    bool MayBreakAfter = false;
    bool RightToLeft = false;
};

/// A text as glyphs in reading order, before it is broken into lines.
struct ShapedText {
    std::vector<ShapedGlyph> Glyphs;
    ShapedGlyph Ellipsis;
    std::size_t ByteCount = 0;
};

/// Rasterises nothing.
ShapedText ShapeText(std::string_view source, const TextStyle& style);

} // namespace Engine
