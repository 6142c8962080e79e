#include "server/chat/ShownText.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Zavrinto::Server;

std::string Marks(int count)
{
    std::string marks;
    for (int i = 0; i < count; ++i)
        marks += "\u0301";
    return marks;
}

TEST(ShownTextTest, CharactersThatShowNothingWhereTheyStandAreRefused)
{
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
    };
    for (const auto& [text, why] : hidden)
        EXPECT_FALSE(ShownText::IsPlain(text)) << why;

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
    };
    for (const auto& [text, why] : shown)
        EXPECT_TRUE(ShownText::IsPlain(text)) << why;
}

TEST(ShownTextTest, ANameWithAPileOfMarksDoesNotSettle)
{
    // Composed first, a letter and its first mark are one character.
    EXPECT_EQ(ShownText::SettledName("Mira" + Marks(9)), "Mir\u00e1" + Marks(8));
    EXPECT_FALSE(ShownText::SettledName("Mira" + Marks(10)).has_value());
}

} // namespace
} // namespace Testing
