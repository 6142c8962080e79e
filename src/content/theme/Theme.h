#pragma once

#include "engine/math/Color.h"
#include "engine/text/TextStyle.h"

namespace Zavrinto::Content::Theme {

using Engine::Color;

// Paper and ink.
inline constexpr Color White = Engine::Colors::White;
inline constexpr Color Cream = Color::Hex(0xFFF5DF);
inline constexpr Color Sand = Color::Hex(0xF3E0BA);
inline constexpr Color Tan = Color::Hex(0xE0BE88);
inline constexpr Color Ink = Color::Hex(0x5B3A21);
inline constexpr Color SoftInk = Color::Hex(0x8E6B48);
inline constexpr Color Navy = Color::Hex(0x22405F);
inline constexpr Color Scrim = Color::Hex(0x10233A, 0.66f);
/// Behind a celebration that needs the whole screen to itself.
inline constexpr Color Stage = Color::Hex(0x2B2A66);

// Green buys, blue goes on, orange asks for attention, red closes or warns, grey is out of reach.
inline constexpr Color Green = Color::Hex(0x5FC837);
inline constexpr Color Blue = Color::Hex(0x35A7F4);
inline constexpr Color Orange = Color::Hex(0xFFA424);
inline constexpr Color Red = Color::Hex(0xF4594C);
inline constexpr Color Grey = Color::Hex(0xA9B1BA);
inline constexpr Color Purple = Color::Hex(0xA66BF2);
inline constexpr Color Gold = Color::Hex(0xFFD23C);
inline constexpr Color Teal = Color::Hex(0x2BC0B4);
inline constexpr Color Sky = Color::Hex(0x45B4F5);
inline constexpr Color Haze = Color::Hex(0xCFF0FF);
/// Green and red that can be read on cream.
inline constexpr Color GoodInk = Color::Hex(0x379220);
inline constexpr Color BadInk = Color::Hex(0xD93B30);

// Type sizes.
inline constexpr float SmallText = 32;
inline constexpr float BodyText = 42;
inline constexpr float ButtonText = 48;
inline constexpr float HeadingText = 52;
inline constexpr float TitleText = 62;
inline constexpr float HeroText = 96;
/// The share of its size to which a label shrinks before it is cut short.
inline constexpr float TextShrink = 0.62f;

// Spacing and sizes, in units of the 1080 x 1920 screen.
inline constexpr float SmallGap = 12;
inline constexpr float Gap = 24;
inline constexpr float LargeGap = 40;
inline constexpr float TouchSize = 120;
inline constexpr float IconSize = 96;
inline constexpr float BarHeight = 52;
inline constexpr float ButtonWidth = 320;
inline constexpr float DialogWidth = 920;
inline constexpr float DialogPadding = 52;

inline constexpr float SmallRadius = 20;
inline constexpr float Radius = 34;
inline constexpr float LargeRadius = 60;
/// As round as the shape can be.
inline constexpr float FullRadius = 1000;

/// How a rounded shape is drawn.
struct SurfaceStyle {
    Color Fill = White;
    float Radius = Theme::Radius;
    /// The height of a darker lower edge.
    float Lip = 0;
    /// The width of a line around it.
    float Rim = 0;
    Color RimColor = White;
    /// How far a soft shadow reaches.
    float Shadow = 0;
    /// A sheen on its upper half.
    bool Gloss = false;
};

inline constexpr SurfaceStyle Panel{.Fill = Cream, .Radius = LargeRadius, .Lip = 14, .Rim = 8, .Shadow = 44};
/// Raised from a panel, and sunk into it.
inline constexpr SurfaceStyle Card{.Fill = White, .Lip = 8, .Rim = 3, .RimColor = Sand};
inline constexpr SurfaceStyle Well{.Fill = Sand};
/// Cream and dark plates that float over the world.
inline constexpr SurfaceStyle Plate{.Fill = Cream, .Lip = 8, .Rim = 4, .Shadow = 18};
inline constexpr SurfaceStyle DarkPill{.Fill = Navy.WithAlpha(0.78f), .Radius = FullRadius};
inline constexpr SurfaceStyle Track{.Fill = Color::Hex(0x6E5238), .Radius = FullRadius};

constexpr SurfaceStyle Flat(Color fill, float radius = Radius)
{
    return {.Fill = fill, .Radius = radius};
}

constexpr SurfaceStyle Pill(Color fill)
{
    return Flat(fill, FullRadius);
}

/// The body of a button.
constexpr SurfaceStyle Chunky(Color fill, float radius = Radius)
{
    return {.Fill = fill, .Radius = radius, .Lip = 12, .Shadow = 10, .Gloss = true};
}

/// Darker and richer, as a colour is in the shade; `depth` runs from 0 to 1.
constexpr Color Deepened(Color color, float depth)
{
    const Color deepest = (color * color).Shaded(0.6f);
    return (color + (deepest - color) * depth).WithAlpha(color.A);
}

/// For light letters, which then read on anything.
inline Engine::FontMaterial Outline(Color color = Navy)
{
    return {.OutlineColor = color, .OutlineWidth = 0.075f, .ShadowColor = color, .ShadowOffset = {0, -0.06f}};
}

/// The outline that suits letters on this colour.
inline Engine::FontMaterial OutlineOn(Color background)
{
    return Outline(Deepened(background, 1));
}

} // namespace Zavrinto::Content::Theme
