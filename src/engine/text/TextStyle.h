#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace Engine {

enum class FontWeight { Medium, Bold };
enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// What becomes of text that does not fit its rectangle even at its smallest size.
enum class TextOverflow { Overflow, Ellipsis };

/// Everything that decides where the letters of a text go.
struct TextStyle {
    float FontSize = 36;
    /// Above zero, the text shrinks as far as this size to fit its rectangle.
    float MinFontSize = 0;
    FontWeight Weight = FontWeight::Medium;
    HorizontalAlignment Horizontal = HorizontalAlignment::Left;
    VerticalAlignment Vertical = VerticalAlignment::Top;
    TextOverflow Overflow = TextOverflow::Overflow;
    float LineSpacing = 1;
    bool WordWrap = true;
    /// When false, tags are shown as they stand: for whatever a player has typed.
    bool RichText = true;

    bool operator==(const TextStyle&) const = default;
};

/// How the letters of a label are painted. Lengths are fractions of the font size; the outline's width and the
/// shadow's softness can together reach about 0.18.
struct FontMaterial {
    /// Multiplies the label's colour.
    Color FaceColor = Colors::White;
    Color OutlineColor = Colors::Black;
    float OutlineWidth = 0;
    Color ShadowColor = Colors::Clear;
    Vector2 ShadowOffset{0, -0.06f};
    float ShadowSoftness = 0;

    bool operator==(const FontMaterial&) const = default;
};

} // namespace Engine
