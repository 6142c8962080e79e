/*
 * Sends protobuf Timestamp and Duration values through the converter and compares the results with
 * the engine's DateTime and TimeSpan. Make builds wire values field by field, invalid ones
 * included, while ToTimestamp and ToDuration start from engine values for the round trips. The
 * cases cover exactness at the ends of the range, the meaning of second zero, and refusal by
 * WireFormatError.
 */
#include "game/network/wire/DtoConverterHelper.h"

#include <limits>

#include <gmock/gmock.h>

#include "game/network/wire/WireFormatError.h"
#include "tests/engine/support/TestEngine.h"

namespace Zavrinto::Game {
namespace {

using namespace DtoConverterHelper;
using Engine::DateTime;
using Engine::TimeSpan;
using google::protobuf::Duration;
using google::protobuf::Timestamp;

template <class T>
T Make(std::int64_t seconds, std::int32_t nanos = 0)
{
    T value;
    value.set_seconds(seconds);
    value.set_nanos(nanos);
    return value;
}

using WireTime = Testing::EngineTest;

TEST_F(WireTime, TimesSurviveTheWireOverTheirWholeRange)
{
    // A tick is 100 nanoseconds, so 199 nanoseconds give one tick and the other 99 are dropped.
    const TimeSpan tick = TimeSpan::FromTicks(1);
    EXPECT_EQ(Convert(Make<Timestamp>(1609459200, 199)), DateTime::FromCalendar({.Year = 2021}) + tick);

    for (const DateTime time : {DateTime::MinValue(), DateTime::UnixEpoch() - tick, DateTime::MaxValue()})
        EXPECT_EQ(Convert(ToTimestamp(time)), time);
    // Both fields of a negative Duration carry the sign: -15'000'001 ticks are -1 second and
    // -500'000'100 nanoseconds.
    for (const std::int64_t ticks : {0, 15'000'001, -15'000'001})
        EXPECT_EQ(ConvertDuration(ToDuration(TimeSpan::FromTicks(ticks))).Ticks(), ticks);
    EXPECT_EQ(ConvertDuration(Make<Duration>(1, 500'000'000)), TimeSpan::FromSeconds(1.5));
}

TEST_F(WireTime, SecondZeroMeansUnsetAndWarnsOnlyWhereATimeIsExpected)
{
    const auto warning = testing::Contains(testing::HasSubstr("Timestamp was not set."));

    EXPECT_EQ(ToDateTime(Timestamp()), DateTime::UnixEpoch());
    // The nanoseconds do not count here: second zero alone marks the time as unset.
    EXPECT_EQ(ConvertNullable(Make<Timestamp>(0, 500)), DateTime::MinValue());
    // Checked before the plain Convert below, so that the warning found afterwards must come from
    // that call.
    EXPECT_THAT(LogLines(), testing::Not(warning));

    EXPECT_EQ(Convert(Timestamp()), DateTime::MinValue());
    EXPECT_THAT(LogLines(), warning);
}

TEST_F(WireTime, ImpossibleValuesAreRefused)
{
    using Limits = std::numeric_limits<std::int64_t>;
    // Seconds this large overflow 64 bits when turned into ticks, so the range must be checked
    // before multiplying.
    for (const std::int64_t seconds : {Limits::min(), Limits::max()}) {
        EXPECT_THROW(Convert(Make<Timestamp>(seconds)), WireFormatError);
        EXPECT_THROW(ConvertDuration(Make<Duration>(seconds)), WireFormatError);
    }
    EXPECT_THROW(Convert(Make<Timestamp>(1, -1)), WireFormatError);
    EXPECT_THROW(ConvertDuration(Make<Duration>(1, 1'000'000'000)), WireFormatError);
}

} // namespace
} // namespace Zavrinto::Game
