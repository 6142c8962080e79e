#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zavrinto::Modules {

/// An amount that can grow without bound: `Value` × 10^`Exp`.
///
/// Results are normalised: `Exp` is a multiple of 3 and `Value` is below 1000, except that at `Exp` 0 a value stays as
/// it is up to MaxPreciseValue, so whole amounts are exact that far. Numbers from the wire may have any form.
/// The member arithmetic changes the number; the static functions and the operators work on copies.
struct IdleNumber {
    static constexpr double TenCubed = 1000.0;
    static constexpr std::int64_t MaxPreciseValue = 9'007'199'254'740'991;
    static const IdleNumber Zero;
    static const IdleNumber One;

    double Value = 0;
    std::int32_t Exp = 0;

    constexpr IdleNumber() = default;
    explicit IdleNumber(double amount) : Value(amount) { Normalize(); }
    explicit IdleNumber(std::integral auto amount) : IdleNumber(static_cast<double>(amount)) {}
    /// Reads a text such as "1.5K"; see NumberFormatter::ToIdleNumber.
    explicit IdleNumber(std::string_view text);

    /// `value` × 1000^`magnitude`.
    static IdleNumber FromMagnitude(double value, int magnitude);
    /// Exactly these fields, not normalised.
    static constexpr IdleNumber Raw(double value, std::int32_t exp)
    {
        IdleNumber number;
        number.Value = value;
        number.Exp = exp;
        return number;
    }

    IdleNumber Add(IdleNumber number);
    IdleNumber Add(double number) { return Add(IdleNumber(number)); }
    IdleNumber Subtract(IdleNumber number);
    IdleNumber Multiply(double factor);
    IdleNumber Multiply(IdleNumber factor);
    /// A divisor that is not positive leaves the number as it is.
    IdleNumber Divide(double divisor);
    IdleNumber Divide(IdleNumber divisor);
    /// Raises `Exp` to `exp` and keeps the amount; never lowers it.
    void Align(std::int32_t exp);
    /// Only `forceNormalize` takes an exact amount at `Exp` 0 apart. A value that is not finite is left alone.
    void Normalize(bool forceNormalize = false);

    /// Rounds up amounts below 1000 only: beyond that the fraction is never shown.
    [[nodiscard]] IdleNumber Ceil() const;
    /// The same amount with `Exp` cut to a multiple of 3.
    [[nodiscard]] IdleNumber WithWholeMagnitude() const;
    bool IsNotNormalized() const;
    /// Cuts towards zero and saturates.
    std::int64_t GetLong() const;
    /// Infinite beyond the range of a float.
    float GetFloat() const;
    std::string ToString() const;
    /// Compares the fields, where == compares the amounts: {1500, 0} does not equal {1.5, 3}.
    bool Equals(IdleNumber other) const;
    /// Consistent with Equals, not with ==.
    std::size_t GetHashCode() const;

    static IdleNumber Add(IdleNumber left, IdleNumber right) { return left.Add(right); }
    static IdleNumber Subtract(IdleNumber left, IdleNumber right) { return left.Subtract(right); }
    static IdleNumber Multiply(IdleNumber left, double factor) { return left.Multiply(factor); }
    static IdleNumber Divide(IdleNumber left, double divisor) { return left.Divide(divisor); }
    static IdleNumber Divide(IdleNumber left, IdleNumber divisor) { return left.Divide(divisor); }
    static IdleNumber Min(IdleNumber left, IdleNumber right) { return left <= right ? left : right; }
    static IdleNumber Max(IdleNumber left, IdleNumber right) { return left <= right ? right : left; }
    /// A power below 2 gives `value` itself.
    static IdleNumber Pow(float value, int power);
    static IdleNumber Abs(IdleNumber number);
    static IdleNumber ForceNormalize(IdleNumber number);
    /// -1, 0 or 1 by amount, whatever the forms.
    static int Compare(IdleNumber left, IdleNumber right);

    IdleNumber& operator+=(IdleNumber number) { return *this = Add(number); }
    IdleNumber& operator-=(IdleNumber number) { return *this = Subtract(number); }
    friend IdleNumber operator+(IdleNumber left, IdleNumber right) { return left.Add(right); }
    friend IdleNumber operator+(IdleNumber left, double right) { return left.Add(right); }
    friend IdleNumber operator-(IdleNumber left, IdleNumber right) { return left.Subtract(right); }
    friend IdleNumber operator*(IdleNumber left, double right) { return left.Multiply(right); }
    friend IdleNumber operator*(IdleNumber left, IdleNumber right) { return left.Multiply(right); }
    friend IdleNumber operator/(IdleNumber left, double right) { return left.Divide(right); }
    friend IdleNumber operator/(IdleNumber left, IdleNumber right) { return left.Divide(right); }
    friend bool operator==(IdleNumber left, IdleNumber right) { return Compare(left, right) == 0; }
    friend std::weak_ordering operator<=>(IdleNumber left, IdleNumber right) { return Compare(left, right) <=> 0; }
};

inline constexpr IdleNumber IdleNumber::Zero = Raw(0, 0);
inline constexpr IdleNumber IdleNumber::One = Raw(1, 0);

} // namespace Zavrinto::Modules
