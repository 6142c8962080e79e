#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed duration in ticks of 100 ns. Arithmetic saturates.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
    /// These round to whole milliseconds, halves away from zero.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return int(_ticks / TicksPerDay); }
    constexpr int Hours() const { return int(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return int(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return int(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return int(_ticks / TicksPerMillisecond % 1000); }
    constexpr double TotalDays() const { return double(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return double(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return double(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return double(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return double(_ticks) / TicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]", or by a pattern of d, h, m, s and f with 'quoted' or \escaped literals.
    std::string ToString(std::string_view pattern = {}) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    std::int64_t _ticks = 0;
};

/// A moment in ticks of 100 ns since the start of year 1, which is the default and stands for "unset".
/// Arithmetic saturates at years 1 and 9999.
class DateTime {
public:
    struct Calendar {
        int Year = 1;
        int Month = 1;
        int Day = 1;
        int Hour = 0;
        int Minute = 0;
        int Second = 0;
    };

    constexpr DateTime() = default;

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(3'155'378'975'999'999'999); }
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromCalendar(const Calendar& calendar);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// The machine's clock. Game code reads an injected clock instead.
    static DateTime SystemUtcNow();
    /// Reads "yyyy-MM-dd[THH:mm:ss[.fraction]][Z|+HH:mm]" as UTC.
    static std::optional<DateTime> ParseIso(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    std::int64_t ToUnixMilliseconds() const;
    Calendar ToCalendar() const;
    /// Midnight of the same day.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay); }
    TimeSpan TimeOfDay() const { return *this - Date(); }
    /// This UTC moment as the machine's time zone shows it.
    DateTime ToLocalTime() const;
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// By a pattern of y, M, d, H, m, s and f; other characters stand for themselves.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}

    std::int64_t _ticks = 0;
};

} // namespace Engine
