/*
 * Writes amounts as short texts and reads them back. Both ToString overloads split an amount into
 * a value and a power of 1000, then join the digits from ConvertToString to the unit from
 * GetUnitString. ToIdleNumber separates the letters from the digits and gives both parts to
 * IdleNumber::FromMagnitude. MagnitudeToIndex and GetUnitString must stay inverses, or a written
 * amount would read back as a different one.
 */
#include "modules/idle_number/NumberFormatter.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace Zavrinto::Modules::NumberFormatter {
namespace {

using namespace Engine;

// The position is the power of 1000, so the order matters; two-letter units continue right after
// it.
constexpr std::array<std::string_view, 5> IndexToMagnitude{"", "K", "M", "B", "T"};
constexpr int FirstTwoLetterUnit = IndexToMagnitude.size();
constexpr int LetterCount = 26;
// A double holds any decimal of 15 digits faithfully; rounding to that many removes the binary
// noise behind them.
constexpr int SignificantDigits = 15;
constexpr double LargestPrintable = 7.9228162514264337e28;

bool IsLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// The digits of `magnitude` × 10^DecimalPlaces, cut to a whole number of at least DecimalPlaces + 1 digits.
/// It works on the decimal text, because 0.29 × 100 is just below 29 in binary.
std::string ScaledDigits(double magnitude)
{
    const std::string scientific = fmt::format("{:.{}e}", magnitude, SignificantDigits - 1);
    const std::size_t exponentAt = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(exponentAt + 1));

    // Drops the point after the first digit. 12.345 is "1.23450000000000e+01", which gives
    // "12345…" and is cut to "1234".
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
    // Below 1 the leading zeros are put back: 0.29 has exponent -1, so "29…" becomes "029…" and is
    // cut to "029".
    digits.insert(0, std::max(-exponent, 0), '0');
    digits.resize(std::max(exponent, 0) + 1 + DecimalPlaces, '0');
    return digits;
}

double ParseDigits(std::string_view text)
{
    // Commas count as grouping whatever the culture, so "1,500" reads as 1500.
    std::string digits = Strings::ReplaceAll(Strings::Trim(text), ",", "");
    if (digits.starts_with('+'))
        digits.erase(0, 1);
    const auto value = Strings::ParseNumber<double>(digits);
    if (!value)
        throw FormatException(fmt::format("'{}' is not a number.", text));
    return *value;
}

int MagnitudeToIndex(const std::string& unit)
{
    // An empty unit is found here at index 0, so at least one letter remains for the code below.
    if (const auto known = std::ranges::find(IndexToMagnitude, unit); known != IndexToMagnitude.end())
        return static_cast<int>(known - IndexToMagnitude.begin());

    const std::string letters = Strings::ToUpper(unit);
    if (letters.size() == 1) {
        throw std::invalid_argument("K, M, B, T are the only allowed single digit units. Afterwards we continue with "
                                    "AA, AB, etc. Unit given: " +
                                    letters);
    }
    // AA gives 5, AB gives 6 and BA gives 31.
    return FirstTwoLetterUnit + (letters[0] - 'A') * LetterCount + (letters[1] - 'A');
}

} // namespace

std::string ToString(IdleNumber number, const NumberCulture& culture)
{
    // The division by 3 below needs an exponent that is a multiple of 3.
    number = number.WithWholeMagnitude();
    // Amounts kept exact at `Exp` 0 are split only for display: {1500, 0} becomes {1.5, 3}, shown
    // as "1.5K".
    if (number.Value >= IdleNumber::TenCubed)
        number.Normalize(true);
    return ConvertToString(number.Value, culture) + GetUnitString(number.Exp / 3);
}

std::string ToString(std::int64_t number, const NumberCulture& culture)
{
    // The logarithm of zero is minus infinity, which has no magnitude.
    if (number == 0)
        return "0";
    const double value = static_cast<double>(number);
    // For 1,500,000 this is 6.18 / 3, cut to 2, the unit M. The absolute value is taken as a
    // double, since that of the smallest 64-bit integer would overflow.
    const int magnitude = static_cast<int>(std::log10(std::abs(value)) / 3);
    return ConvertToString(value / std::pow(IdleNumber::TenCubed, magnitude), culture) + GetUnitString(magnitude);
}

std::string ConvertToString(double value, const NumberCulture& culture)
{
    // Written as a negation so that NaN, for which every comparison is false, throws too.
    if (!(std::abs(value) < LargestPrintable))
        throw std::overflow_error(fmt::format("{} is too large to be shown in full.", value));

    const std::string digits = ScaledDigits(std::abs(value));
    std::string text = digits.substr(0, digits.size() - DecimalPlaces);
    std::string fraction = digits.substr(text.size());
    // For "00" the search finds nothing and returns npos; adding 1 wraps to 0, so the whole
    // fraction goes.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty())
        text += culture.DecimalSeparator + fraction;
    // A small negative value such as -0.001 is cut to "0" and must not show as "-0".
    return value < 0 && text != "0" ? "-" + text : text;
}

std::string GetUnitString(int magnitude)
{
    if (magnitude < 0)
        throw std::out_of_range("An amount with a negative exponent has no unit.");
    if (magnitude < FirstTwoLetterUnit)
        return std::string(IndexToMagnitude[magnitude]);

    // Magnitude 31 gives index 26, which is second row, first letter: BA.
    const int index = magnitude - FirstTwoLetterUnit;
    const std::string letters{static_cast<char>('a' + index / LetterCount),
                              static_cast<char>('a' + index % LetterCount)};
    return Strings::ToUpper(letters);
}

IdleNumber ToIdleNumber(std::string_view text)
{
    std::string unit;
    std::ranges::copy_if(text, std::back_inserter(unit), IsLetter);
    // Cuts as many characters off the end as there are letters, so the unit has to stand last.
    const double value = ParseDigits(text.substr(0, text.size() - unit.size()));
    return IdleNumber::FromMagnitude(value, MagnitudeToIndex(unit));
}

} // namespace Zavrinto::Modules::NumberFormatter
