/*
 * Does the arithmetic, rounding and comparison of amounts held as a value and a power of ten.
 * Sums, products and quotients pass through Normalized, which saturates the exponent before it
 * brings the value into range. Addition and comparison first bring both sides to the larger
 * exponent with Align, because values can only be added or compared directly at the same power.
 */
#include "modules/idle_number/IdleNumber.h"

#include "engine/math/Numbers.h"
#include "modules/idle_number/NumberFormatter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace Zavrinto::Modules {
namespace {

constexpr int DigitsPerUnit = 3;

/// Aligning is part of nearly every addition, and std::pow would take longer than all the rest.
double PowerOfTen(std::int64_t power)
{
    // Built once, on the first call, for 10^0 up to 10^308, the largest power of ten that a double
    // holds.
    static const auto powers = [] {
        std::array<double, std::numeric_limits<double>::max_exponent10 + 1> table{};
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = std::pow(10.0, static_cast<double>(i));
        return table;
    }();
    if (power >= 0 && power < std::ssize(powers))
        return powers[power];
    // Above 308 this is infinity, so aligning across such a gap divides the smaller amount down to
    // zero.
    return std::pow(10.0, static_cast<double>(power));
}

/// Exponents come from the wire, so their sums must not overflow.
std::int32_t SaturatedExp(std::int64_t exp)
{
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(exp, Limits::min(), Limits::max()));
}

int CompareValues(double left, double right)
{
    return (left > right) - (left < right);
}

// Zero is answered first, because 0 × 10^400 would be 0 × infinity, which is not a number.
double Amount(IdleNumber number)
{
    return number.Value == 0 ? 0 : number.Value * PowerOfTen(number.Exp);
}

IdleNumber Normalized(double value, std::int64_t exp)
{
    IdleNumber number = IdleNumber::Raw(value, SaturatedExp(exp));
    number.Normalize();
    return number;
}

} // namespace

IdleNumber::IdleNumber(std::string_view text) : IdleNumber(NumberFormatter::ToIdleNumber(text)) {}

IdleNumber IdleNumber::FromMagnitude(double value, int magnitude)
{
    return Normalized(value, std::int64_t{magnitude} * DigitsPerUnit);
}

IdleNumber IdleNumber::Add(IdleNumber number)
{
    // At most one of the two calls changes anything: for {5, 3} + {200, 0} the 200 becomes 0.2 at
    // `Exp` 3, and the sum is {5.2, 3}.
    number.Align(Exp);
    Align(number.Exp);
    return *this = Normalized(Value + number.Value, Exp);
}

IdleNumber IdleNumber::Subtract(IdleNumber number)
{
    return Add(Raw(-number.Value, number.Exp));
}

IdleNumber IdleNumber::Multiply(double factor)
{
    return *this = Normalized(Value * factor, Exp);
}

IdleNumber IdleNumber::Multiply(IdleNumber factor)
{
    // The exponents are added in 64 bits, so the sum reaches SaturatedExp intact.
    return *this = Normalized(Value * factor.Value, std::int64_t{Exp} + factor.Exp);
}

IdleNumber IdleNumber::Divide(double divisor)
{
    if (divisor > 0)
        *this = Normalized(Value / divisor, Exp);
    return *this;
}

IdleNumber IdleNumber::Divide(IdleNumber divisor)
{
    if (divisor.Value > 0)
        *this = Normalized(Value / divisor.Value, std::int64_t{Exp} - divisor.Exp);
    return *this;
}

void IdleNumber::Align(std::int32_t exp)
{
    if (exp <= Exp)
        return;
    // The difference of two 32-bit exponents may not fit in 32 bits, so it is widened first.
    Value /= PowerOfTen(std::int64_t{exp} - Exp);
    Exp = exp;
}

void IdleNumber::Normalize(bool forceNormalize)
{
    if (!forceNormalize && Exp == 0 && Value <= static_cast<double>(MaxPreciseValue))
        return;
    // Infinity divided by 1000 stays infinity, so the second loop would never end.
    if (!std::isfinite(Value))
        return;
    // Zero never grows, so the loop below would walk down the whole exponent.
    if (Value == 0 && Exp > 0)
        Exp %= DigitsPerUnit;

    // {0.5, 3} becomes {500, 0}. Both loops move in steps of three, so an odd exponent keeps its
    // remainder: {5, 4} stays as it is until WithWholeMagnitude.
    while (std::abs(Value) < 1 && Exp >= DigitsPerUnit) {
        Value *= TenCubed;
        Exp -= DigitsPerUnit;
    }
    while (std::abs(Value) >= TenCubed) {
        Value /= TenCubed;
        Exp = SaturatedExp(std::int64_t{Exp} + DigitsPerUnit);
    }
}

IdleNumber IdleNumber::Ceil() const
{
    // Whether a fraction shows can only be told at a whole magnitude: {1.2345, 2} is 123.45 and
    // gives 124.
    const IdleNumber number = WithWholeMagnitude();
    const bool showsFraction = number.Exp == 0 && number.Value < TenCubed;
    return Normalized(showsFraction ? std::ceil(number.Value) : number.Value, number.Exp);
}

IdleNumber IdleNumber::WithWholeMagnitude() const
{
    // The remainder has the sign of `Exp`: {5, 4} becomes {50, 3}, and {5, -4} becomes {0.5, -3}.
    const int remainder = Exp % DigitsPerUnit;
    const double scale = PowerOfTen(std::abs(remainder));
    return Raw(remainder < 0 ? Value / scale : Value * scale, Exp - remainder);
}

bool IdleNumber::IsNotNormalized() const
{
    return Exp == 0 && std::abs(Value) >= TenCubed;
}

std::int64_t IdleNumber::GetLong() const
{
    return Engine::SaturatingCast<std::int64_t>(Amount(*this));
}

float IdleNumber::GetFloat() const
{
    return static_cast<float>(Amount(*this));
}

std::string IdleNumber::ToString() const
{
    return NumberFormatter::ToString(*this);
}

bool IdleNumber::Equals(IdleNumber other) const
{
    return Exp == other.Exp && (Value == other.Value || (std::isnan(Value) && std::isnan(other.Value)));
}

std::size_t IdleNumber::GetHashCode() const
{
    // Equals treats all NaNs as the same, so they must share one hash.
    const std::size_t valueHash = std::isnan(Value) ? 0 : std::hash<double>()(Value);
    return valueHash * 397 ^ std::hash<std::int32_t>()(Exp);
}

IdleNumber IdleNumber::Pow(float value, int power)
{
    // Client and server must round alike, so this is not std::pow.
    IdleNumber result(static_cast<double>(value));
    // Starts at 1 because the result already holds one factor: 2 to the power 3 multiplies twice.
    for (int i = 1; i < power; ++i)
        result.Multiply(value);
    return result;
}

IdleNumber IdleNumber::Abs(IdleNumber number)
{
    return Normalized(std::abs(number.Value), number.Exp);
}

IdleNumber IdleNumber::ForceNormalize(IdleNumber number)
{
    number.Normalize(true);
    return number;
}

int IdleNumber::Compare(IdleNumber left, IdleNumber right)
{
    // Zero counts as a sign of its own. With different signs or equal exponents the values alone
    // decide, without any rounding.
    const bool sameSign = CompareValues(left.Value, 0) == CompareValues(right.Value, 0);
    if (left.Exp == right.Exp || !sameSign)
        return CompareValues(left.Value, right.Value);

    // Normalising rounds differently from aligning, and a number has to equal its own normal form.
    left.Normalize(true);
    right.Normalize(true);
    // Only the side with the smaller exponent changes. {1500, 0} and {1.5, 3} are both {1.5, 3} by
    // now and compare equal.
    left.Align(right.Exp);
    right.Align(left.Exp);
    return CompareValues(left.Value, right.Value);
}

} // namespace Zavrinto::Modules
