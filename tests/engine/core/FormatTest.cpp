/*
 * Pins down the text that format patterns give for numbers, flags, strings and durations, and the
 * malformed patterns that must throw.
 */
#include "engine/core/Format.h"

#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Format, WritesNumbersAndDurations)
{
    // The double nearest 1.005 lies just below it, yet F2 must give 1.01. Padding counts
    // characters, not bytes: "ä" takes two bytes in UTF-8 but gets three spaces in a width of 4.
    // 90061.5 s is one day, one hour, one minute and 1.5 s.
    const std::tuple<const char*, FormatArg, const char*> cases[] = {
        {"{{{0}}}", true, "{True}"},
        {"{0}", 1.99f, "1.99"},
        {"{0}", -0.0, "0"},
        {"{0}", 1e21, "1E+21"},
        {"{0:n0}", -1234567, "-1,234,567"},
        {"{0:N0}", 999.5, "1,000"},
        {"{0:F2}", 1.005, "1.01"},
        {"{0:0.##}", 2.5, "2.5"},
        {"{0:0.##}", -0.001, "0"},
        {"{0:00}", 7, "07"},
        {"{0:D3}", -7, "-007"},
        {"{0:X2}", 10, "0A"},
        {"{0:0%}", 0.256, "26%"},
        {"[{0,4}|{0,-4}]", "ä", "[   ä|ä   ]"},
        {"{0:%h}h {0:mm}m", TimeSpan::FromMinutes(125), "2h 05m"},
        {"{0:hh\\:mm' min'}", TimeSpan::FromMinutes(61), "01:01 min"},
        {"{0}", TimeSpan::FromSeconds(-90061.5), "-1.01:01:01.5000000"},
    };
    for (const auto& [pattern, value, expected] : cases)
        EXPECT_EQ(FormatList(pattern, {&value, 1}), expected) << pattern;
    // The decimal separator comes first, then the group separator.
    EXPECT_EQ(FormatValue(1234.5, "N1", {",", "."}), "1.234,5");
}

TEST(Format, RefusesMalformedPatterns)
{
    for (const char* pattern : {"{", "}", "{1}", "{x}", "{-1}", "{0,99999999}", "{0:Q}"})
        EXPECT_THROW(Format(pattern, 1), FormatException) << pattern;
}

} // namespace
} // namespace Engine
