/*
 * Converts between UTF-8 bytes and single characters, with one table of the lowest character for
 * each length serving both ways: reading refuses characters written longer than needed, and
 * writing picks the length by it.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace Engine::Utf8 {

namespace {

/// By the length of a sequence: the lowest character that needs it.
constexpr std::array<char32_t, 5> Smallest{0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

char32_t Next(std::string_view text, std::size_t& position)
{
    // Moves on by one byte for now, so a malformed sequence costs only its first byte and reading
    // resumes at the next.
    const std::size_t start = position++;
    const auto lead = static_cast<unsigned char>(text[start]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || start + length > text.size())
        return Replacement;

    // For E2 82 AC, three leading ones leave 2 of the first byte; the loop makes that 0x82, then
    // 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(start + 1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        code = code << 6 | (byte & 0x3F);
    }
    if (code < Smallest[length] || !IsCharacter(code))
        return Replacement;
    position = start + length;
    return code;
}

void Append(std::string& text, char32_t character)
{
    if (character < Smallest[2]) {
        text += static_cast<char>(character);
        return;
    }
    const int length = character < Smallest[3] ? 2 : character < Smallest[4] ? 3 : 4;
    // For length 3 the shift leaves E0 in the low byte, and the cast drops the bits above it.
    text += static_cast<char>(0xFF00 >> length | character >> 6 * (length - 1));
    for (int remaining = length - 2; remaining >= 0; --remaining)
        text += static_cast<char>(0x80 | (character >> 6 * remaining & 0x3F));
}

} // namespace Engine::Utf8
