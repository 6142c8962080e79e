#pragma once

#include "engine/time/DateTime.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// How a language writes numbers. The default is the one used for logs, files and the wire.
struct NumberCulture {
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
};

/// One argument of a `{0}` pattern. An empty one is written as nothing.
struct FormatArg {
    FormatArg() = default;
    FormatArg(std::string text) : Value(std::move(text)) {}
    FormatArg(std::string_view text) : Value(std::string(text)) {}
    FormatArg(const char* text) : Value(std::string(text ? text : "")) {}
    FormatArg(std::same_as<bool> auto flag) : Value(std::string(flag ? "True" : "False")) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T number) : Value(static_cast<std::int64_t>(number))
    {}
    FormatArg(float number) : Value(number) {}
    FormatArg(double number) : Value(number) {}
    FormatArg(TimeSpan span) : Value(span) {}
    FormatArg(DateTime time) : Value(time) {}
    template <class T>
        requires requires(const T& value) {
            { value.ToString() } -> std::convertible_to<std::string>;
        }
    FormatArg(const T& value) : Value(std::string(value.ToString()))
    {}

    std::variant<std::monostate, std::string, std::int64_t, float, double, TimeSpan, DateTime> Value;
};

/// Writes one value. Without a format, numbers take their shortest exact form. Number formats are N, F, D, X and P with
/// a precision, or pictures such as "00", "0.##" and "#,0"; for times see TimeSpan::ToString and DateTime::ToString.
std::string FormatValue(const FormatArg& value, std::string_view format = {}, const NumberCulture& culture = {});

/// Fills `{index[,alignment][:format]}` items; "{{" and "}}" are braces.
/// Throws FormatException for a malformed pattern or a missing argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args, const NumberCulture& culture = {});

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    const std::vector<FormatArg> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

} // namespace Engine
