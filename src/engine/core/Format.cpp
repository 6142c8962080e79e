#include "engine/core/Format.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int MaxAlignment = 1000;

/// A number as decimal digits, so that rounding works on what a reader sees rather than on binary fractions.
struct Decimal {
    bool Negative = false;
    std::string Whole;
    std::string Fraction;

    static Decimal Parse(std::string_view text)
    {
        Decimal number;
        number.Negative = text.starts_with('-');
        text.remove_prefix(number.Negative ? 1 : 0);
        const auto point = text.find('.');
        number.Whole = text.substr(0, point);
        if (point != std::string_view::npos)
            number.Fraction = text.substr(point + 1);
        return number;
    }

    void TimesHundred()
    {
        Fraction.resize(std::max<std::size_t>(Fraction.size(), 2), '0');
        Whole += Fraction.substr(0, 2);
        Fraction.erase(0, 2);
    }

    /// Halves go away from zero.
    void Round(std::size_t places)
    {
        bool carry = Fraction.size() > places && Fraction[places] >= '5';
        Fraction.resize(places, '0');
        for (std::string* digits : {&Fraction, &Whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry)
            Whole.insert(0, "1");
    }
};

struct Layout {
    std::size_t MinWhole = 1;
    std::size_t MinPlaces = 0;
    std::size_t MaxPlaces = 0;
    bool Grouped = false;
};

std::string Write(Decimal number, const Layout& layout, const NumberCulture& culture)
{
    number.Round(layout.MaxPlaces);
    while (number.Fraction.size() > layout.MinPlaces && number.Fraction.back() == '0')
        number.Fraction.pop_back();
    number.Whole.erase(0, number.Whole.find_first_not_of('0'));
    const bool isZero = number.Whole.empty() && number.Fraction.find_first_not_of('0') == std::string::npos;
    if (number.Whole.size() < layout.MinWhole)
        number.Whole.insert(0, layout.MinWhole - number.Whole.size(), '0');

    std::string text = number.Negative && !isZero ? "-" : "";
    for (std::size_t i = 0; i < number.Whole.size(); ++i) {
        if (layout.Grouped && i > 0 && (number.Whole.size() - i) % 3 == 0)
            text += culture.GroupSeparator;
        text += number.Whole[i];
    }
    return number.Fraction.empty() ? text : text + culture.DecimalSeparator + number.Fraction;
}

std::string WritePicture(Decimal number, std::string_view picture, const NumberCulture& culture)
{
    const auto first = picture.find_first_of("0#");
    if (first == std::string_view::npos)
        throw FormatException("Unknown number format: " + std::string(picture));
    const auto last = picture.find_last_of("0#");
    const Decimal places = Decimal::Parse(picture.substr(first, last - first + 1));
    if (picture.find('%') != std::string_view::npos)
        number.TimesHundred();

    const Layout layout{.MinWhole = static_cast<std::size_t>(std::ranges::count(places.Whole, '0')),
                        .MinPlaces = places.Fraction.rfind('0') + 1,
                        .MaxPlaces = places.Fraction.size(),
                        .Grouped = places.Whole.find(',') != std::string::npos};
    return std::string(picture.substr(0, first)) + Write(std::move(number), layout, culture) +
           std::string(picture.substr(last + 1));
}

std::string WriteDecimal(Decimal number, std::string_view format, const NumberCulture& culture)
{
    if (format.empty()) {
        const std::size_t places = number.Fraction.size();
        return Write(std::move(number), {.MaxPlaces = places}, culture);
    }
    const auto precision = Strings::ParseNumber<std::uint8_t>(format.substr(1));
    if (format.size() > 1 && !precision)
        return WritePicture(std::move(number), format, culture);

    const std::size_t places = precision.value_or(2);
    switch (format.front()) {
    case 'N':
    case 'n': return Write(std::move(number), {1, places, places, true}, culture);
    case 'F':
    case 'f': return Write(std::move(number), {1, places, places, false}, culture);
    case 'D':
    case 'd': return Write(std::move(number), {.MinWhole = std::max<std::size_t>(1, precision.value_or(1))}, culture);
    case 'P':
    case 'p': number.TimesHundred(); return Write(std::move(number), {1, places, places, true}, culture) + " %";
    default: return WritePicture(std::move(number), format, culture);
    }
}

std::string WriteInteger(std::int64_t value, std::string_view format, const NumberCulture& culture)
{
    if (format.starts_with('X') || format.starts_with('x')) {
        const auto digits = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value),
                                        Strings::ParseNumber<std::uint8_t>(format.substr(1)).value_or(1));
        return format.front() == 'X' ? Strings::ToUpper(digits) : digits;
    }
    return WriteDecimal(Decimal::Parse(std::to_string(value)), format, culture);
}

template <std::floating_point T>
std::string WriteReal(T value, std::string_view format, const NumberCulture& culture)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    const bool scientific = format.empty() && value != 0 && (std::abs(value) >= T(1e15) || std::abs(value) < T(1e-4));
    char buffer[400];
    const auto written = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                       scientific ? std::chars_format::scientific : std::chars_format::fixed);
    const std::string_view digits(buffer, written.ptr);
    if (scientific)
        return Strings::ReplaceAll(Strings::ToUpper(digits), ".", culture.DecimalSeparator);
    return WriteDecimal(Decimal::Parse(digits), format, culture);
}

/// `item` is what stands between the braces.
std::string FormatItem(std::string_view item, std::span<const FormatArg> args, const NumberCulture& culture)
{
    const auto colon = item.find(':');
    const auto head = item.substr(0, colon);
    const auto comma = head.find(',');
    const auto index = Strings::ParseNumber<std::size_t>(Strings::Trim(head.substr(0, comma)));
    const auto alignment =
        comma == std::string_view::npos ? 0 : Strings::ParseNumber<int>(Strings::Trim(head.substr(comma + 1)));
    if (!index || !alignment || *alignment < -MaxAlignment || *alignment > MaxAlignment)
        throw FormatException("Malformed format item: {" + std::string(item) + "}");
    if (*index >= args.size())
        throw FormatException("No argument for the format item {" + std::string(item) + "}");

    const auto text = FormatValue(args[*index], colon == std::string_view::npos ? "" : item.substr(colon + 1), culture);
    if (*alignment == 0)
        return text;
    return *alignment > 0 ? fmt::format("{:>{}}", text, *alignment) : fmt::format("{:<{}}", text, -*alignment);
}

} // namespace

std::string FormatValue(const FormatArg& value, std::string_view format, const NumberCulture& culture)
{
    struct Writer {
        std::string_view Pattern;
        const NumberCulture& Culture;

        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int64_t number) const { return WriteInteger(number, Pattern, Culture); }
        std::string operator()(float number) const { return WriteReal(number, Pattern, Culture); }
        std::string operator()(double number) const { return WriteReal(number, Pattern, Culture); }
        std::string operator()(TimeSpan span) const { return span.ToString(Pattern); }
        std::string operator()(DateTime time) const
        {
            return Pattern.empty() ? time.ToString() : time.ToString(Pattern);
        }
    };
    return std::visit(Writer{format, culture}, value.Value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args, const NumberCulture& culture)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            text += pattern[i++];
        } else {
            const auto close = pattern.find('}', i);
            if (c == '}' || close == std::string_view::npos)
                throw FormatException("Unmatched brace in: " + std::string(pattern));
            text += FormatItem(pattern.substr(i + 1, close - i - 1), args, culture);
            i = close;
        }
    }
    return text;
}

} // namespace Engine
