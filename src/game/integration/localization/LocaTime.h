#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>
#include <string>

namespace Zavrinto::Game {

/// A duration for two labels, such as "2:5" and "minutes".
struct DurationWithUnit {
    std::string FormattedValue;
    std::string Unit;
};

/// Durations as the current language writes them.
struct LocaTime {
    static constexpr std::int64_t MinuteInSeconds = 60;
    static constexpr std::int64_t HourInSeconds = 3600;
    static constexpr std::int64_t DayInSeconds = 86400;

    /// Its two largest units: "3h 20m".
    static std::string GetFormattedTime(Engine::TimeSpan duration);
    /// The smaller unit follows a colon, unpadded, unless it is zero.
    static DurationWithUnit GetFormattedDurationWithUnit(std::int64_t durationInSec, bool useLongUnits);
    /// "4h".
    static std::string GetShortFormattedDuration(std::int64_t durationInSec);
    /// "+3h 20m".
    static std::string GetFormattedAddTime(Engine::TimeSpan duration);
    /// The patterns and units are kept, since timers ask every frame; this reads them again.
    static void RefreshTextIds();
};

} // namespace Zavrinto::Game
