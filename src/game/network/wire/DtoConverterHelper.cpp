/*
 * Times are split into whole seconds and a rest in nanoseconds, and joined again from them.
 * ToTicks and NanosOf do the arithmetic for both timestamps and durations; timestamps are also
 * shifted by EpochSeconds, as DateTime counts from an earlier start than 1970. Reading checks the
 * range before calculating, so the multiplication in ToTicks cannot overflow.
 */
#include "game/network/wire/DtoConverterHelper.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/network/wire/WireFormatError.h"

namespace Zavrinto::Game::DtoConverterHelper {

using namespace Engine;

namespace {

constexpr std::int32_t NanosPerTick = 100;
constexpr std::int32_t MaxNanos = 999'999'999;
constexpr std::int64_t EpochSeconds = DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerSecond;
constexpr std::int64_t MaxTimestampSeconds = DateTime::MaxValue().Ticks() / TimeSpan::TicksPerSecond - EpochSeconds;
/// Ten thousand years, the limit of a wire duration.
constexpr std::int64_t MaxDurationSeconds = 315'576'000'000;

bool IsWithin(std::int64_t value, std::int64_t lowest, std::int64_t highest)
{
    return value >= lowest && value <= highest;
}

std::int64_t ToTicks(std::int64_t seconds, std::int32_t nanos)
{
    // The division cuts towards zero: 250 ns give 2 ticks and -250 ns give -2.
    return seconds * TimeSpan::TicksPerSecond + nanos / NanosPerTick;
}

std::int32_t NanosOf(std::int64_t ticks)
{
    // The remainder keeps the sign of the ticks. It stays below one second, so the product fits 32
    // bits.
    return static_cast<std::int32_t>(ticks % TimeSpan::TicksPerSecond) * NanosPerTick;
}

} // namespace

TimeSpan ConvertDuration(const google::protobuf::Duration& duration)
{
    const std::int64_t seconds = duration.seconds();
    const std::int32_t nanos = duration.nanos();
    if (!IsWithin(seconds, -MaxDurationSeconds, MaxDurationSeconds) || !IsWithin(nanos, -MaxNanos, MaxNanos))
        throw WireFormatError(fmt::format("The duration of {} s and {} ns is out of range.", seconds, nanos));
    return TimeSpan::FromTicks(ToTicks(seconds, nanos));
}

DateTime ConvertNullable(const google::protobuf::Timestamp& timestamp)
{
    // Only the seconds are tested, so 0 s and 500 ns also count as unset.
    return timestamp.seconds() == 0 ? DateTime::MinValue() : ToDateTime(timestamp);
}

DateTime Convert(const google::protobuf::Timestamp& timestamp)
{
    if (timestamp.seconds() == 0)
        Log::Warning("Timestamp was not set. This seems to be an error in the server data or parsing.");
    return ConvertNullable(timestamp);
}

DateTime ToDateTime(const google::protobuf::Timestamp& timestamp)
{
    const std::int64_t seconds = timestamp.seconds();
    const std::int32_t nanos = timestamp.nanos();
    // Nanoseconds may not be negative here, unlike in a duration. The lowest second allowed lands
    // on tick 0.
    if (!IsWithin(seconds, -EpochSeconds, MaxTimestampSeconds) || !IsWithin(nanos, 0, MaxNanos))
        throw WireFormatError(fmt::format("The timestamp of {} s and {} ns is out of range.", seconds, nanos));
    return DateTime::FromTicks(ToTicks(EpochSeconds + seconds, nanos));
}

google::protobuf::Timestamp ToTimestamp(DateTime time)
{
    // Split before moving to the epoch: the nanoseconds count forwards also before 1970.
    google::protobuf::Timestamp timestamp;
    // Half a second before 1970 becomes -1 s and 500,000,000 ns.
    timestamp.set_seconds(time.Ticks() / TimeSpan::TicksPerSecond - EpochSeconds);
    timestamp.set_nanos(NanosOf(time.Ticks()));
    return timestamp;
}

google::protobuf::Duration ToDuration(TimeSpan span)
{
    google::protobuf::Duration duration;
    // Both parts share the span's sign: -1.5 s becomes -1 s and -500,000,000 ns.
    duration.set_seconds(span.Ticks() / TimeSpan::TicksPerSecond);
    duration.set_nanos(NanosOf(span.Ticks()));
    return duration;
}

} // namespace Zavrinto::Game::DtoConverterHelper
