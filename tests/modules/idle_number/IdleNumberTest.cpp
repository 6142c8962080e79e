/*
 * Pins down an amount held as a value times a power of ten: how it is normalised, calculated,
 * rounded, ordered, and turned into text and back. Most cases are rows of a table, which ExpectAll
 * compares by exponent and value separately, so a row checks the form of a result and not just its
 * amount. N builds inputs and expectations through Raw, which keeps value and exponent as written.
 */
#include "modules/idle_number/IdleNumber.h"

#include "engine/core/Exceptions.h"
#include "modules/idle_number/NumberFormatter.h"

#include <gtest/gtest.h>
#include <limits>

namespace Zavrinto::Modules {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr int MaxExp = std::numeric_limits<int>::max();

IdleNumber N(double value, int exp = 0)
{
    return IdleNumber::Raw(value, exp);
}

// Normalize works in place, so the number is taken by value and the changed copy returned, which
// lets the call stand inside a table row.
IdleNumber Normalized(IdleNumber number)
{
    number.Normalize();
    return number;
}

struct Result {
    const char* What;
    IdleNumber Actual;
    IdleNumber Expected;
};

void ExpectAll(std::initializer_list<Result> results)
{
    for (const auto& [what, actual, expected] : results) {
        EXPECT_EQ(actual.Exp, expected.Exp) << what;
        // The tolerance is relative: 1.5e-12 for an expected 1.5, and none at all for an expected
        // 0.
        EXPECT_NEAR(actual.Value, expected.Value, std::abs(expected.Value) * 1e-12) << what;
    }
}

TEST(IdleNumber, KeepsExactAmountsWholeAndNormalisesTheRest)
{
    // An amount at exponent 0 stays there up to 9007199254740991, which is 2^53 - 1; one more
    // moves it to exponent 15. A higher exponent is kept even for smaller amounts: 1500 at
    // magnitude 2 is 1500 * 10^6, which becomes 1.5 at exponent 9.
    ExpectAll({
        {"zero", Normalized(N(0, 6)), N(0)},
        {"fraction of a unit", Normalized(N(0.5, 3)), N(500)},
        {"exact", Normalized(N(1234.5)), N(1234.5)},
        {"forced", IdleNumber::ForceNormalize(N(1234.5)), N(1.2345, 3)},
        {"largest exact", IdleNumber(IdleNumber::MaxPreciseValue), N(9007199254740991.0)},
        {"one more", IdleNumber(IdleNumber::MaxPreciseValue + 1), N(9.007199254740992, 15)},
        {"large negative", Normalized(N(-1e20)), N(-1e20)},
        {"magnitude", IdleNumber::FromMagnitude(1500, 2), N(1.5, 9)},
    });
}

TEST(IdleNumber, Calculates)
{
    // Dividing by zero or by a negative number leaves the dividend as it was. On a tie Min returns
    // its first argument and Max its second, which shows only because 1500 is given in two forms.
    ExpectAll({
        {"add smaller", N(1, 6) + N(500, 3), N(1.5, 6)},
        {"add larger", N(500, 3) + N(1, 6), N(1.5, 6)},
        {"add double", N(999.5, 3) + 1500.0, N(1.001, 6)},
        {"add negligible", N(1, 600) + N(1), N(1, 600)},
        {"subtract", N(1, 3) - N(999), N(1)},
        {"subtract past zero", N(1, 3) - N(3, 3), N(-2, 3)},
        {"multiply", N(500, 3) * N(4, 6), N(2, 12)},
        {"scale", N(2, 3) * 0.25f, N(500)},
        {"divide", N(1, 6) / 4.0, N(250, 3)},
        {"ratio", N(250) / N(1, 3), N(250, -3)},
        {"divide by a ratio", N(5) / N(250, -3), N(20)},
        {"divide by zero", N(5, 3) / 0.0, N(5, 3)},
        {"divide by negative", N(5, 3) / -2.0, N(5, 3)},
        {"divide by Zero", N(5, 3) / IdleNumber::Zero, N(5, 3)},
        {"abs", IdleNumber::Abs(N(-1.5, 3)), N(1.5, 3)},
        {"power 0", IdleNumber::Pow(1.07f, 0), N(1.07f)},
        {"exact power", IdleNumber::Pow(10, 6), N(1e6)},
        {"large power", IdleNumber::Pow(10, 16), N(10, 15)},
        {"tie of Min", IdleNumber::Min(N(1500), N(1.5, 3)), N(1500)},
        {"tie of Max", IdleNumber::Max(N(1500), N(1.5, 3)), N(1.5, 3)},
    });
}

TEST(IdleNumber, RoundsUpOnlyBelowAThousand)
{
    // The limit applies to the normalised value and its exponent together. 5 at exponent 4 turns
    // into 50 at exponent 3 and is not rounded, while 5.55 at exponent 1 is 55.5 and rounds up to
    // 56.
    ExpectAll({
        {"small", N(2.1).Ceil(), N(3)},
        {"negative", N(-5.5).Ceil(), N(-5)},
        {"with a unit", N(2.1, 3).Ceil(), N(2.1, 3)},
        {"exact above a thousand", N(1500.5).Ceil(), N(1500.5)},
        {"odd exponent", N(5, 4).Ceil(), N(50, 3)},
        {"odd small exponent", N(5.55, 1).Ceil(), N(56)},
    });
}

TEST(IdleNumber, OrdersByAmountWhateverTheForm)
{
    // Each pair is compared in both directions and must agree with the order of the indices, so no
    // two entries may be equal amounts. The two neighbours that differ by one catch a comparison
    // that loses the last digit.
    const std::vector ascending{N(-1e20),
                                N(-5, 3),
                                N(-1),
                                N(0, 9),
                                N(250, -3),
                                N(1),
                                N(5, 4),
                                N(1, 6),
                                N(2000, 3),
                                N(9007199254740990.0),
                                N(9007199254740991.0),
                                N(1, 900)};
    for (int left = 0; left < std::ssize(ascending); ++left) {
        for (int right = 0; right < std::ssize(ascending); ++right)
            EXPECT_EQ(ascending[left] <=> ascending[right], left <=> right) << left << " against " << right;
    }

    EXPECT_TRUE(N(1500) == N(1.5, 3));
    // Equals tells apart two forms of one amount that == treats as the same.
    EXPECT_FALSE(N(1500).Equals(N(1.5, 3)));
    EXPECT_TRUE(N(0, 9) == IdleNumber::Zero);
    for (double amount = 1234567; amount < 1e15; amount = amount * 3 + 1)
        EXPECT_TRUE(N(amount) == IdleNumber::ForceNormalize(N(amount))) << amount;
}

TEST(IdleNumber, SurvivesAnythingFromTheWire)
{
    // Infinity divided by a thousand is still infinity, so this also shows that normalising comes
    // to an end.
    EXPECT_TRUE(Normalized(N(Infinity, 3)).Equals(N(Infinity, 3)));
    EXPECT_EQ((N(1e200, 3) * 1e200).Value, Infinity);
    EXPECT_THROW(N(Infinity).ToString(), std::overflow_error);
    // The sum of the exponents would overflow an int, so it stops at the largest one.
    EXPECT_EQ((N(500, MaxExp) * N(500, MaxExp)).Exp, MaxExp);
    EXPECT_EQ(N(1, 30).GetLong(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(N(-1.9999, 3).GetLong(), -1999);
    // 10^900 is beyond a double, and zero times infinity would be NaN rather than 0.
    EXPECT_EQ(N(0, 900).GetFloat(), 0);
}

TEST(NumberFormatter, CutsToTwoDecimalsAndAddsTheUnit)
{
    // Further decimals are cut, not rounded. 0.29 is a hard case, as 0.29 * 100 falls just below
    // 29 in binary and a plain cut would give 0.28. Two-letter units begin with AA at exponent 15
    // and advance every three: AZ is 15 + 25 * 3 = 90, BA is 93.
    const std::pair<IdleNumber, const char*> amounts[] = {
        {N(0), "0"},          {N(0.29), "0.29"},           {N(0.05), "0.05"},   {N(-0.001), "0"},
        {N(100), "100"},      {N(999.999), "999.99"},      {N(1500), "1.5K"},   {N(1.999, 3), "1.99K"},
        {N(-1.239), "-1.23"}, {N(-12345.67), "-12345.67"}, {N(1, 12), "1T"},    {N(12.345, 15), "12.34AA"},
        {N(1, 90), "1AZ"},    {N(1, 93), "1BA"},           {N(1, 2040), "1ZZ"}, {N(5, 4), "50K"},
        {N(500, 4), "5M"},
    };
    for (const auto& [amount, text] : amounts)
        EXPECT_EQ(amount.ToString(), text);

    // The smallest 64-bit integer has no positive counterpart, so its sign cannot be removed by
    // negating it as an integer.
    const std::pair<std::int64_t, const char*> integers[] = {
        {0, "0"},           {999, "999"},     {1000, "1K"},
        {1234567, "1.23M"}, {-1500, "-1.5K"}, {std::numeric_limits<std::int64_t>::min(), "-9.22AB"},
    };
    for (const auto& [amount, text] : integers)
        EXPECT_EQ(NumberFormatter::ToString(amount), text);

    EXPECT_EQ(NumberFormatter::ToString(N(1500), {.DecimalSeparator = ","}), "1,5K");
    EXPECT_THROW(N(250, -3).ToString(), std::out_of_range);
    EXPECT_THROW(N(-1e29).ToString(), std::overflow_error);
}

TEST(NumberFormatter, ReadsItsOwnTexts)
{
    ExpectAll({
        {"plain", IdleNumber("750"), N(750)},
        {"one letter", IdleNumber("1.5K"), N(1.5, 3)},
        {"carried", IdleNumber("1500K"), N(1.5, 6)},
        {"two letters", IdleNumber("2BA"), N(2, 93)},
        {"lower case", IdleNumber("3ab"), N(3, 18)},
    });
    // Lower case is accepted for two letters, as in 3ab, but not for a single one.
    EXPECT_THROW(IdleNumber("7k"), std::invalid_argument);
    EXPECT_THROW(IdleNumber("K1.5"), Engine::FormatException);
    EXPECT_THROW(IdleNumber(""), Engine::FormatException);
}

} // namespace
} // namespace Zavrinto::Modules
