/*
 * Writes durations in two ways: as one text from a translated pattern, or as a bare value with its
 * unit apart. Both read their patterns and unit names from one global TimeTexts, which asks Loca
 * for all of them when it is built. After a change of language RefreshTextIds has to run before
 * durations are written again, or they keep the old words.
 */
#include "game/integration/localization/LocaTime.h"

#include "engine/runtime/Runtime.h"
#include "game/integration/localization/Loca.h"
#include "zavcore/localization/ValueFormatters.h"

namespace Zavrinto::Game {

namespace {

namespace Keys = LocaKeys::Base::Time;

struct UnitNames {
    std::string Seconds;
    std::string Minutes;
    std::string Hours;
    std::string Days;
};

// The member initializers do the loading, so constructing a new object is all it takes to read
// every text in the language of that moment.
struct TimeTexts {
    std::string TimeFormatDayHours = Loca::GetText(Keys::DaysHours);
    std::string TimeFormatHoursMinutes = Loca::GetText(Keys::HoursMinutes);
    std::string TimeFormatMinuteSeconds = Loca::GetText(Keys::MinutesSeconds);
    std::string TimeFormatOnlySeconds = Loca::GetText(Keys::OnlySeconds);
    UnitNames ShortUnits{Loca::GetText(Keys::UnitShortSeconds), Loca::GetText(Keys::UnitShortMinutes),
                         Loca::GetText(Keys::UnitShortHours), Loca::GetText(Keys::UnitShortDays)};
    UnitNames LongUnits{Loca::GetText(Keys::UnitLongSeconds), Loca::GetText(Keys::UnitLongMinutes),
                        Loca::GetText(Keys::UnitLongHours), Loca::GetText(Keys::UnitLongDays)};
};

// The largest unit that is not zero decides, tested from days down: 25 hours is one day and takes
// the day pattern. Zero falls through to seconds. The returned reference points into the global,
// and RefreshTextIds changes the string behind it.
const std::string& PatternFor(Engine::TimeSpan duration)
{
    const auto& texts = Engine::Global<TimeTexts>();
    if (duration.Days() >= 1)
        return texts.TimeFormatDayHours;
    if (duration.Hours() >= 1)
        return texts.TimeFormatHoursMinutes;
    return duration.Minutes() >= 1 ? texts.TimeFormatMinuteSeconds : texts.TimeFormatOnlySeconds;
}

// The remainder is cut down to whole minor units, not rounded. 7500 seconds in hours and minutes
// give 7500 / 3600 = 2 and 300 / 60 = 5, so "2:5"; 3630 seconds leave 30 / 60 = 0, so just "1".
std::string SplitDuration(std::int64_t seconds, std::int64_t majorUnit, std::int64_t minorUnit)
{
    const std::string major = std::to_string(seconds / majorUnit);
    const std::int64_t minor = seconds % majorUnit / minorUnit;
    return minor == 0 ? major : major + ":" + std::to_string(minor);
}

} // namespace

std::string LocaTime::GetFormattedTime(Engine::TimeSpan duration)
{
    const Engine::FormatArg arguments[]{duration};
    return Core::DefaultValueFormatter().FormatValue(PatternFor(duration), arguments);
}

DurationWithUnit LocaTime::GetFormattedDurationWithUnit(std::int64_t durationInSec, bool useLongUnits)
{
    const auto& texts = Engine::Global<TimeTexts>();
    const UnitNames& units = useLongUnits ? texts.LongUnits : texts.ShortUnits;
    // Each limit belongs to the larger unit: 59 is in seconds, 60 is "1" in minutes. Zero and
    // negative durations stop here and are written as they are.
    if (durationInSec < MinuteInSeconds)
        return {std::to_string(durationInSec), units.Seconds};
    if (durationInSec < HourInSeconds)
        return {SplitDuration(durationInSec, MinuteInSeconds, 1), units.Minutes};
    if (durationInSec < DayInSeconds)
        return {SplitDuration(durationInSec, HourInSeconds, MinuteInSeconds), units.Hours};
    return {SplitDuration(durationInSec, DayInSeconds, HourInSeconds), units.Days};
}

std::string LocaTime::GetShortFormattedDuration(std::int64_t durationInSec)
{
    const auto [value, unit] = GetFormattedDurationWithUnit(durationInSec, false);
    return value + unit;
}

std::string LocaTime::GetFormattedAddTime(Engine::TimeSpan duration)
{
    // The finished duration goes into the text as an argument, so the translation decides where
    // the sign stands.
    return Loca::GetText(Keys::AddTime, GetFormattedTime(duration));
}

void LocaTime::RefreshTextIds()
{
    // Assigns into the same global object, so later lookups see the new texts without having to be
    // told.
    Engine::Global<TimeTexts>() = TimeTexts();
}

} // namespace Zavrinto::Game
