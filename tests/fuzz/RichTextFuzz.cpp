/*
 * Parses arbitrary bytes as rich text and traps when a resulting character refers outside the
 * source, then parses the escaped form of the same bytes.
 */
#include "engine/text/RichText.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view source = Fuzz::Text(data, size);
    for (const Engine::RichText::Character& character : Engine::RichText::Parse(source, {})) {
        if (character.ByteIndex > source.size())
            __builtin_trap();
        // A sprite name must be a view into the source itself, so its addresses are compared.
        if (!character.SpriteName.empty() &&
            (character.SpriteName.data() < source.data() ||
             character.SpriteName.data() + character.SpriteName.size() > source.data() + source.size()))
            __builtin_trap();
    }
    // So is a player's name, once escaped.
    const std::string escaped = Engine::RichText::Escape(source);
    Engine::RichText::Parse(escaped, {});
    return 0;
}
