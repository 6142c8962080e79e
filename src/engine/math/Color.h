#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A colour as it is shown on screen, each channel from 0 to 1, with straight alpha. White by default.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    /// From "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a plain name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    /// Darker below 1 and lighter above, with the same alpha.
    constexpr Color Shaded(float factor) const { return {R * factor, G * factor, B * factor, A}; }
    /// Upper-case digits, without "#".
    std::string ToHexRgb() const;
    std::string ToHexRgba() const;
    /// Red in the lowest byte, so that memory holds R, G, B, A.
    std::uint32_t Packed() const;

    constexpr Color operator+(const Color& o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(const Color& o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Cyan{0, 1, 1, 1};
inline constexpr Color Magenta{1, 0, 1, 1};
} // namespace Colors

} // namespace Engine
