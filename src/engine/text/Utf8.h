#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Reads the character at `position`, which must be inside the text, and moves past it.
/// A malformed byte reads as Replacement.
char32_t Next(std::string_view text, std::size_t& position);
void Append(std::string& text, char32_t character);

} // namespace Engine::Utf8
