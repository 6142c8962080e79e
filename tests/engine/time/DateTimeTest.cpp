/*
 * Checks the limits, rounding and parsing of dates and time spans.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DateTime, SpansYearOneToYear9999AndSaturatesThere)
{
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ((DateTime::UnixEpoch() + TimeSpan::MaxValue()).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::UnixEpoch() - TimeSpan::FromDays(1e300), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromCalendar({2024, 2, 29, 1, 2, 3}).ToUnixMilliseconds(), 1'709'168'523'000);
    // Minus 2.5 milliseconds becomes -3, not -2.
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0025).Milliseconds(), -3);
}

TEST(DateTime, ParsesOnlyRealDates)
{
    // Half past one at two hours ahead of UTC is 23:30 on the day before, which in 2024 is 29
    // February.
    EXPECT_EQ(DateTime::ParseIso("2024-03-01T01:30:00.25+02:00")->ToString("yyyy-MM-dd HH:mm:ss.ff"),
              "2024-02-29 23:30:00.25");
    // Refused are an empty text, a leap day in a common year, hour 25, a trailing letter and
    // missing zeros.
    for (const char* text : {"", "2023-02-29", "2024-01-01T25:00:00", "2024-01-01x", "2024-1-1"})
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
}

} // namespace
} // namespace Engine
