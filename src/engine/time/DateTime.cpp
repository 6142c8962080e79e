/*
 * Does saturating arithmetic on durations and moments counted in ticks, and turns them into and
 * out of calendar fields and text. Both ToString methods hand their pattern to FillPattern with a
 * function that gives the number for a letter, while ParseIso pulls its fields off the text one by
 * one through FieldReader. Calendar work goes through std::chrono, which counts days from 1970, so
 * the Unix epoch links the two counts.
 */
#include "engine/time/DateTime.h"

#include "engine/core/Strings.h"
#include "engine/math/Numbers.h"

#include <chrono>
#include <ctime>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::size_t FractionDigits = 7;
constexpr std::int64_t UnixEpochDay = DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerDay;

/// Replaces each run of a letter for which `field` has a value, padded with zeros to the run's length.
template <class Field>
std::string FillPattern(std::string_view pattern, std::int64_t fractionTicks, Field field)
{
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        std::size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == '\\') {
            text += pattern.substr(1, 1);
            run = 2;
        } else if (letter == '\'' || letter == '"') {
            // Without a closing quote, find gives npos and the literal takes the rest of the
            // pattern. The clamp on remove_prefix absorbs the overlong run, as it does for a lone
            // backslash at the end.
            const auto literal = pattern.substr(1, pattern.find(letter, 1) - 1);
            text += literal;
            run = literal.size() + 2;
        } else if (letter == 'f') {
            // Padded to seven digits and then cut, never rounded: under fff, 1,234,567 ticks give
            // 123 and 50,000 give 005.
            text += fmt::format("{:0{}}", fractionTicks, FractionDigits).substr(0, run);
        } else if (const std::optional<int> value = field(letter, run)) {
            text += fmt::format("{:0{}}", *value, run);
        } else if (letter != '%') {
            text.append(run, letter);
        }
        pattern.remove_prefix(std::min(run, pattern.size()));
    }
    return text;
}

/// Reads fixed-width fields off the front of a text, and remembers whether all of them were there.
struct FieldReader {
    std::string_view Rest;
    bool Valid = true;

    bool Skip(char expected)
    {
        const bool found = Rest.starts_with(expected);
        Rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // A missing, too large or badly separated field clears Valid for good, and from then on fields
    // read as 0. The caller can therefore read on and test Valid once at the end.
    int Number(std::size_t width, unsigned max, char separator = 0)
    {
        const auto value = Rest.size() >= width ? Strings::ParseNumber<unsigned>(Rest.substr(0, width)) : std::nullopt;
        Rest.remove_prefix(std::min(width, Rest.size()));
        Valid = Valid && value && *value <= max && (!separator || Skip(separator));
        return Valid ? static_cast<int>(*value) : 0;
    }

    TimeSpan Fraction()
    {
        std::string digits(Rest.substr(0, Rest.find_first_not_of("0123456789")));
        Rest.remove_prefix(digits.size());
        // Fills or cuts to seven digits, so .5 becomes 5,000,000 ticks, half a second.
        digits.resize(FractionDigits, '0');
        return TimeSpan::FromTicks(std::stoll(digits));
    }

    // East of UTC is positive: +05:30 gives 330 minutes, and the colon may be left out. No zone at
    // all counts as UTC.
    TimeSpan ZoneOffset()
    {
        if (Skip('Z') || Rest.empty())
            return {};
        const bool west = Skip('-');
        Valid = Valid && (west || Skip('+'));
        const int hours = Number(2, 23);
        Skip(':');
        const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + Number(2, 59));
        return west ? -offset : offset;
    }
};

std::chrono::year_month_day DayOf(const DateTime::Calendar& calendar)
{
    return std::chrono::year(calendar.Year) / calendar.Month / calendar.Day;
}

} // namespace

// Saturates in two places, as a value may fit 64 bits in milliseconds but not in ticks, which are
// 10,000 times as many.
TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    const auto whole = SaturatingCast<std::int64_t>(std::round(milliseconds));
    std::int64_t ticks = 0;
    if (__builtin_mul_overflow(whole, TicksPerMillisecond, &ticks))
        return whole < 0 ? MinValue() : MaxValue();
    return TimeSpan(ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const
{
    std::int64_t sum = 0;
    // A sum can overflow only when both signs agree, so the sign of one operand tells which limit
    // was passed.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum))
        return other._ticks < 0 ? MinValue() : MaxValue();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference))
        return other._ticks > 0 ? MinValue() : MaxValue();
    return TimeSpan(difference);
}

std::string TimeSpan::ToString(std::string_view pattern) const
{
    // Negating MinValue saturates to MaxValue, so size is never negative. The sign is written only
    // for the empty pattern.
    const TimeSpan size = _ticks < 0 ? -*this : *this;
    const std::int64_t fraction = size._ticks % TicksPerSecond;
    if (pattern.empty()) {
        return (_ticks < 0 ? "-" : "") + size.ToString(size.Days() > 0 ? "d.hh:mm:ss" : "hh:mm:ss") +
               (fraction > 0 ? size.ToString(".fffffff") : "");
    }
    return FillPattern(pattern, fraction, [&](char letter, std::size_t) -> std::optional<int> {
        switch (letter) {
        case 'd': return size.Days();
        case 'h': return size.Hours();
        case 'm': return size.Minutes();
        case 's': return size.Seconds();
        default: return std::nullopt;
        }
    });
}

DateTime DateTime::FromTicks(std::int64_t ticks)
{
    return DateTime(std::clamp<std::int64_t>(ticks, 0, MaxValue()._ticks));
}

DateTime DateTime::FromCalendar(const Calendar& calendar)
{
    const auto days = std::chrono::sys_days(DayOf(calendar)).time_since_epoch().count();
    return UnixEpoch() + TimeSpan::FromDays(static_cast<double>(days)) +
           TimeSpan::FromSeconds((calendar.Hour * 60.0 + calendar.Minute) * 60 + calendar.Second);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    // A double holds whole numbers exactly up to 2^53, far more than the milliseconds in 9999
    // years, so no moment in range loses precision.
    return UnixEpoch() + TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::SystemUtcNow()
{
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count() / 100);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text)
{
    FieldReader reader{text};
    // Braces evaluate their elements from left to right, which keeps the reads in text order.
    Calendar calendar{reader.Number(4, 9999, '-'), reader.Number(2, 12, '-'), reader.Number(2, 31)};
    TimeSpan rest;
    if (reader.Skip('T') || reader.Skip(' ')) {
        calendar.Hour = reader.Number(2, 23, ':');
        calendar.Minute = reader.Number(2, 59, ':');
        calendar.Second = reader.Number(2, 59);
        if (reader.Skip('.'))
            rest = reader.Fraction();
        // 12:00:00+02:00 is 10:00:00 in UTC, so the offset is subtracted.
        rest -= reader.ZoneOffset();
    }
    // std::chrono accepts a year 0, so that is refused separately; ok() refuses month 0 and days
    // that the month lacks.
    if (!reader.Valid || !reader.Rest.empty() || calendar.Year == 0 || !DayOf(calendar).ok())
        return std::nullopt;
    return FromCalendar(calendar) + rest;
}

std::int64_t DateTime::ToUnixMilliseconds() const
{
    // Each side is divided before subtracting so that moments before 1970 round down: half a
    // millisecond before the epoch gives -1, not 0.
    return _ticks / TimeSpan::TicksPerMillisecond - UnixEpoch()._ticks / TimeSpan::TicksPerMillisecond;
}

DateTime::Calendar DateTime::ToCalendar() const
{
    const std::chrono::year_month_day day{
        std::chrono::sys_days(std::chrono::days(_ticks / TimeSpan::TicksPerDay - UnixEpochDay))};
    const TimeSpan time = TimeOfDay();
    return {int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())), time.Hours(), time.Minutes(),
            time.Seconds()};
}

// Uses the zone's offset at this very moment, daylight saving included. The result carries no mark
// of being local, so converting it again shifts it twice. If localtime_r fails, the moment comes
// back unchanged.
DateTime DateTime::ToLocalTime() const
{
    const std::time_t seconds = ToUnixMilliseconds() / 1000;
    std::tm local{};
    return localtime_r(&seconds, &local) ? AddSeconds(static_cast<double>(local.tm_gmtoff)) : *this;
}

std::string DateTime::ToString(std::string_view pattern) const
{
    const Calendar calendar = ToCalendar();
    return FillPattern(pattern, _ticks % TimeSpan::TicksPerSecond,
                       [&](char letter, std::size_t run) -> std::optional<int> {
                           switch (letter) {
                           // For 2005, yy gives 05, while three letters or more give the whole
                           // year.
                           case 'y': return run <= 2 ? calendar.Year % 100 : calendar.Year;
                           case 'M': return calendar.Month;
                           case 'd': return calendar.Day;
                           case 'H': return calendar.Hour;
                           case 'm': return calendar.Minute;
                           case 's': return calendar.Second;
                           default: return std::nullopt;
                           }
                       });
}

} // namespace Engine
