/*
 * Checks which Unicode text the server accepts as showing all that it contains. IsPlain judges a
 * text as it stands, while SettledName and SettleName first bring a name into its settled form and
 * are stricter about blanks. The tests work with tables of refused and accepted strings, each with
 * the reason that is printed on failure, since the characters in question are often invisible.
 * Many accepted rows differ from a refused one by a single character, which pins the rule from
 * both sides.
 */
#include "server/chat/ShownText.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Zavrinto::Server;

// Gives that many combining acute accents, which all pile onto the letter before them. The count
// is of characters; each takes two bytes in UTF-8.
std::string Marks(int count)
{
    std::string marks;
    for (int i = 0; i < count; ++i)
        marks += "\u0301";
    return marks;
}

TEST(ShownTextTest, CharactersThatShowNothingWhereTheyStandAreRefused)
{
    // The same character can be refused here and accepted below, because its neighbours decide. A
    // zero-width joiner hides between Latin letters but shapes the text after a virama or between
    // emoji, and a selector counts only after a character that has that variant.
    const std::pair<std::string, std::string> hidden[] = {
        {"pass\u200bword", "a zero-width space"},
        {"pass\u2060word", "a word joiner"},
        {"\ufeffhello", "a byte-order mark"},
        {"Ow\u200dls", "a joiner between Latin letters"},
        {"Ow\u200cls", "a non-joiner between Latin letters"},
        {"\u0648\u200c\u0627", "a non-joiner after a letter that does not join onward"},
        {"hi\U000E0068\U000E0069", "tags that spell hidden text"},
        {"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067", "a flag's tags without their end"},
        {"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E0067\U000E0067\U000E0067\U000E007F",
         "a flag's tags too long for a region"},
        {"Z" + Marks(9), "a pile of marks"},
        {"Z" + Marks(200), "a pile of two hundred"},
        {"pass\u00adword", "a soft hyphen"},
        {"pass\u034fword", "a combining grapheme joiner"},
        {"pass\u180eword", "a Mongolian vowel separator among Latin letters"},
        {"x\u2061y\u2062z\u2063w\u2064", "invisible operators"},
        {"pass\u3164word", "a Hangul filler"},
        {"\u115f\u1160\uffa0", "the other Hangul fillers"},
        {"\u1780\u17b4", "a Khmer inherent vowel"},
        {"A\ufe0f", "an emoji selector after a Latin letter"},
        {"e\ufe00", "a standardized selector after a Latin letter"},
        {"a\U000E0100", "an ideographic selector after a Latin letter"},
        {"\u4e00\ufe00", "a selector after an ideograph without that variant"},
        {"\u8c48\ufe01", "a second selector after an ideograph with one variant"},
        {"\u2764\ufe0f\ufe0f", "a second selector after an emoji"},
        {"\U0001F600\U000E0168\U000E0169", "ideographic selectors that spell bytes after an emoji"},
        {"\u0628\u200d\u0628", "a joiner between two Arabic letters that join anyway"},
        {"\u0628\u200d\u200d.", "a second joiner after a letter"},
        {"\U0001F3F4\U000E0068\U000E0069\U000E007F", "a black flag whose tags spell hidden text"},
        {"\U0001F3F4\U000E0075\U000E0073\U000E0074\U000E0078\U000E007F", "a subdivision flag that is not drawn"},
    };
    // IsPlain counts marks without composing them. Z and an acute accent could become one
    // character, which would leave eight of the nine marks, yet the row with nine is refused.
    for (const auto& [text, why] : hidden)
        EXPECT_FALSE(ShownText::IsPlain(text)) << why;

    // The limits seen from the accepted side: eight marks pass where nine do not, the first
    // selector after U+8C48 passes where the second does not, and the flag of England passes once
    // its closing tag is there.
    const std::pair<std::string, std::string> shown[] = {
        {"\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645", "a non-joiner between Persian letters that would join"},
        {"\u0915\u094d\u200d\u0937", "a joiner after a virama"},
        {"\u0dbb\u0dca\u200d\u0dba", "a Sinhala joiner after its virama"},
        {"\U0001F468\u200d\U0001F469\u200d\U0001F467", "a family of emoji"},
        {"\U0001F3F3\ufe0f\u200d\U0001F308", "a rainbow flag"},
        {"\U0001F469\U0001F3FD\u200d\U0001F4BB", "a skin tone inside a sequence"},
        {"\U0001F469\u200d\U0001F9B0 \U0001F3C3\u200d\u2642\ufe0f", "red hair, and a man running"},
        {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", "the flag of Scotland"},
        {"Vie\u0323\u0302t", "Vietnamese, decomposed"},
        {"\u05e9\u05c1\u05b8\u05dc\u05d5\u05b9\u05dd", "pointed Hebrew"},
        {"Z" + Marks(8), "a few marks"},
        {"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", "the flag of England"},
        {"\U0001F3F4\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F", "the flag of Wales"},
        {"\u2764\ufe0f", "a red heart in emoji style"},
        {"\u263a\ufe0e 1\ufe0f\u20e3", "a smile in text style, and a keycap"},
        {"\U0001F600\ufe0f \U0001F44D\U0001F3FD", "a selector that a keyboard adds anyway, and a skin tone"},
        {"\U0001F9D1\U0001F3FB\u200d\U0001F91D\u200d\U0001F9D1\U0001F3FF", "people holding hands, two skin tones"},
        {"\u0915\u094d\u200c\u0937", "a Hindi non-joiner after a virama"},
        {"\u0930\u200d\u094d\u092f", "a Marathi eyelash ra, the joiner before the virama"},
        {"\u06f1\u06f4\u06f0\u06f3 \u0647\u200d.\u0634", "a Persian year, the joiner giving a letter its joined form"},
        {"\u8c48\ufe00 \u537f\ufe02", "standardized variants of ideographs"},
        {"\u845b\U000E0100\u57ce", "an ideographic variant in a Japanese name"},
        {"\u1828\u180b\u1820 \u1828\u180e\u1820", "Mongolian with a free variant and a vowel separator"},
        {"\u2803\u2817\u2800\u280a", "braille words and the blank between them"},
    };
    for (const auto& [text, why] : shown)
        EXPECT_TRUE(ShownText::IsPlain(text)) << why;
}

TEST(ShownTextTest, ANameWithAPileOfMarksDoesNotSettle)
{
    // Composed first, a letter and its first mark are one character.
    EXPECT_EQ(ShownText::SettledName("Mira" + Marks(9)), "Mir\u00e1" + Marks(8));
    // Ten marks leave nine after the first has merged with the letter, one more than the eight
    // that may remain. SettledName then returns an empty optional.
    EXPECT_FALSE(ShownText::SettledName("Mira" + Marks(10)).has_value());
}

TEST(ShownTextTest, ANameThatDrawsAsNothingOrHidesTextDoesNotSettle)
{
    // Names are held to more than texts are. A braille blank between braille words is plain to
    // IsPlain, but in a name it is refused, both alone and in place of a space, where two names
    // could look alike.
    const std::pair<std::string, std::string> hidden[] = {
        {"\u3164", "a Hangul filler"},
        {"Mira\uffa0", "a letter, and a half-width Hangul filler"},
        {"\u115f\u1160", "the Hangul fillers of leading and middle sounds"},
        {"\u2800\u2800\u2800", "braille blanks"},
        {"Mira\u2800Vale", "a braille blank in place of a space"},
        {"\U0001D159", "a null notehead"},
        {"Mira\ufe0f", "a selector after a Latin letter"},
        {"Mi\u034fra", "a combining grapheme joiner"},
    };
    for (const auto& [name, why] : hidden)
        EXPECT_FALSE(ShownText::SettledName(name).has_value()) << why;
    // The byte C3 opens a two-byte UTF-8 character, but a space follows, so the name is not valid
    // text. SettleName gives the fault where SettledName gives only an empty optional; std::get
    // throws if the name had settled after all.
    EXPECT_EQ(std::get<ShownText::NameFault>(ShownText::SettleName("Mir\xC3 Vale")), ShownText::NameFault::Malformed);

    // These names are already composed, so settling must hand them back byte for byte, with their
    // selectors and virama intact.
    const std::pair<std::string, std::string> shown[] = {
        {"J\u00fcrgen Gro\u00df", "German"},
        {"Nguy\u1ec5n V\u0103n An", "Vietnamese"},
        {"\u0410\u043b\u0435\u043a\u0441\u0430\u043d\u0434\u0440\u0430", "Russian"},
        {"\u0395\u03bb\u03ad\u03bd\u03b7", "Greek"},
        {"\u0645\u062d\u0645\u062f \u0631\u0636\u0627", "Persian"},
        {"\u0939\u0930\u094d\u0937", "Hindi"},
        {"\uae40\ubbfc\uc900", "Korean"},
        {"\u845b\U000E0100\u57ce \u3055\u304f\u3089", "Japanese, with an ideographic variant"},
        {"\u2764\ufe0f Mira", "a red heart in emoji style"},
    };
    // Comparing the optional with the string fails both when the name is refused and when it comes
    // back altered.
    for (const auto& [name, why] : shown)
        EXPECT_EQ(ShownText::SettledName(name), name) << why;
}

} // namespace
} // namespace Testing
