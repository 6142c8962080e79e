#pragma once

#include "engine/text/TextStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The markup of labels: <b>, <color=red>, <color=#RRGGBBAA>, <size=48>, <size=80%> and <noparse> with their closing
/// tags, <br>, and <sprite name="coin">. Whatever else stands in angle brackets is shown as it is.
namespace Engine::RichText {

/// Stands for an inline sprite.
inline constexpr char32_t SpriteCharacter = 0xFFFC;

struct Character {
    char32_t Code = 0;
    /// Where it begins in the source.
    std::size_t ByteIndex = 0;
    /// Nothing for the label's own.
    std::optional<Engine::Color> Color;
    /// Relative to the label's font size.
    float Scale = 1;
    FontWeight Weight = FontWeight::Medium;
    /// Points into the source.
    std::string_view SpriteName;
};

std::vector<Character> Parse(std::string_view source, const TextStyle& style);

/// Makes text from outside, such as a player's name, safe to put into markup.
std::string Escape(std::string_view text);

} // namespace Engine::RichText
