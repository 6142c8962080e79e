#include "zavcore/crm/CrmTime.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace Zavrinto::Core {

using namespace Engine;

namespace {

bool NamesZone(std::string_view isoText)
{
    constexpr std::size_t DateLength = std::string_view("yyyy-MM-dd").size();
    return isoText.find_first_of("Z+-", DateLength) != std::string_view::npos;
}

DateTime LocalToUtc(DateTime local)
{
    // The first guess may lie on the other side of a change to or from summer time.
    const DateTime guess = local - (local.ToLocalTime() - local);
    return local - (guess.ToLocalTime() - guess);
}

} // namespace

std::int64_t CrmTime::ToUtcTimestamp(DateTime utcTime)
{
    return (utcTime - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

std::int64_t CrmTime::GetCurrentUtcTimestamp()
{
    return ToUtcTimestamp(Time::UtcNow());
}

std::int64_t CrmTime::GetSecondsUntilTimestamp(std::int64_t timestamp)
{
    // A damaged file may hold any number.
    return std::max(timestamp, ToUtcTimestamp(DateTime::MinValue())) - GetCurrentUtcTimestamp();
}

std::optional<std::int64_t> CrmTime::ParseTimestamp(std::string_view text)
{
    const auto time = DateTime::ParseIso(text);
    if (!time)
        return std::nullopt;
    return ToUtcTimestamp(NamesZone(text) ? *time : LocalToUtc(*time));
}

} // namespace Zavrinto::Core
