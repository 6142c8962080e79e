/*
 * Converts colours between text, float channels and packed bytes. Parsing takes names or hex
 * digits, and the writing methods share ToByte for rounding.
 */
#include "engine/math/Color.h"

#include "engine/core/Strings.h"
#include "engine/math/Numbers.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Names give the constants of Colors, so "yellow" is not the same as "#FFFF00".
constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Colors::White},         {"black", Colors::Black},
    {"grey", Colors::Grey},           {"red", Colors::Red},
    {"green", Colors::Green},         {"blue", Colors::Blue},
    {"cyan", Colors::Cyan},           {"magenta", Colors::Magenta},
    {"yellow", Colors::Yellow},       {"orange", Color::Hex(0xFFA500)},
    {"purple", Color::Hex(0x800080)},
};

std::uint32_t ToByte(float channel)
{
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128. The clamp matters because colour
    // arithmetic can leave 0 to 1, and a larger value would spill into the neighbouring channel in
    // Packed.
    return static_cast<std::uint32_t>(Clamp01(channel) * 255 + 0.5f);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#')) {
        for (const auto& [name, color] : NamedColors) {
            if (Strings::EqualsIgnoreCase(name, text))
                return color;
        }
        return std::nullopt;
    }

    std::string digits;
    // Up to five characters, "#" included, is the short form, whose digits are doubled: "#F80"
    // becomes FF8800, then FF8800FF with the default alpha.
    for (const char digit : text.substr(1))
        digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "FF";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Other lengths fail here, and so does a character that is not a hex digit, because from_chars
    // then stops before the end.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    return Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

std::string Color::ToHexRgb() const
{
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(R), ToByte(G), ToByte(B));
}

std::string Color::ToHexRgba() const
{
    return fmt::format("{}{:02X}", ToHexRgb(), ToByte(A));
}

std::uint32_t Color::Packed() const
{
    // Opaque orange, FFA500, packs to 0xFF00A5FF.
    return ToByte(R) | ToByte(G) << 8 | ToByte(B) << 16 | ToByte(A) << 24;
}

} // namespace Engine
