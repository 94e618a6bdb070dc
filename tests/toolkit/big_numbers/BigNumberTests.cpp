/*
 * Pins down BigNumber, which holds a value as Coefficient times 1000 to the power Exponent. The
 * tests go from normalising through arithmetic, ordering and conversions to printing and parsing.
 * One value can be stored as several field pairs, so many checks compare both fields exactly
 * instead of the value alone. Where float rounding shows, the expected number is written as the
 * same chain of float operations, because a tidy decimal literal could differ in the last bit.
 */
#include "toolkit/big_numbers/BigNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/text/NumberFormat.h"

namespace Halvex {
// Failure messages show both fields.
void PrintTo(const BigNumber& value, std::ostream* out) {
    *out << "(" << value.Coefficient << ", " << value.Exponent << ")";
}
}  // namespace Halvex

namespace {

using Halvex::BigNumber;

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Both fields exactly as stored (raw, no normalising).
BigNumber Raw(float coefficient, int32_t exponent) {
    // Assigns the fields after default construction because the two-argument constructor would
    // normalise: (5000, 0) would turn into (5, 1).
    BigNumber value;
    value.Coefficient = coefficient;
    value.Exponent = exponent;
    return value;
}

// Compares without tolerance. Zero and negative zero count as equal, and a NaN coefficient can
// never pass, so NaN needs std::isnan instead.
void ExpectFields(BigNumber value, float coefficient, int32_t exponent) {
    EXPECT_EQ(value.Coefficient, coefficient) << "exponent " << value.Exponent;
    EXPECT_EQ(value.Exponent, exponent) << "coefficient " << value.Coefficient;
}

// A coefficient of 1000 or more is divided by 1000 while the exponent rises: (2500000, -1) goes
// through (2500, 0) to (2.5, 1). One below 1 is multiplied while the exponent is above 0: (0.0015,
// 2) becomes (1.5, 1), but (0.0001, 1) stops at exponent 0 with 0.1. Negative numbers are below 1
// too, so (-5, 2) walks all the way down to (-5000000, 0).
TEST(BigNumber, ConstructorsNormalise) {
    struct Case {
        float coefficient;
        int32_t exponent;
        float expectedCoefficient;
        int32_t expectedExponent;
    };
    // The last case divides twelve times in a row, since each division rounds and a single
    // division by 1e36 might not give the same float.
    const std::vector<Case> cases = {
        {1500.0f, 0, 1.5f, 1},
        {0.5f, 1, 500.0f, 0},
        {0.0f, 5, 0.0f, 0},
        {-5.0f, 2, -5000000.0f, 0},
        {2500000.0f, -1, 2.5f, 1},
        {5.0f, -1, 5.0f, -1},
        {999.0f, 0, 999.0f, 0},
        {1000.0f, 0, 1.0f, 1},
        {0.0015f, 2, 1.5f, 1},
        {0.0001f, 1, 0.0001f * 1000.0f, 0},
        {3.0e38f, 0,
         3.0e38f / 1000.0f / 1000.0f / 1000.0f / 1000.0f / 1000.0f / 1000.0f / 1000.0f / 1000.0f / 1000.0f / 1000.0f /
             1000.0f / 1000.0f,
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.coefficient << ", " << c.exponent << ")");
        ExpectFields(BigNumber(c.coefficient, c.exponent), c.expectedCoefficient, c.expectedExponent);
    }
    ExpectFields(BigNumber(1500), 1.5f, 1);
    ExpectFields(BigNumber::Zero(), 0.0f, 0);
    // Relies on the implicit conversion from int, which callers use to mix whole numbers with
    // BigNumber.
    BigNumber fromInt = 2000000;
    ExpectFields(fromInt, 2.0f, 2);
    // The fields store raw, as authored configuration does.
    ExpectFields(Raw(5000.0f, 0), 5000.0f, 0);
}

TEST(BigNumber, NonFiniteCoefficientsEndNormalisation) {
    // Infinity stays at its exponent instead of being divided for ever.
    ExpectFields(BigNumber(Infinity, 3), Infinity, 3);
    // Negative infinity and zero walk down to exponent 0, even from the top of
    // the exponent range, without stepping through it.
    ExpectFields(BigNumber(-Infinity, 7), -Infinity, 0);
    ExpectFields(BigNumber(0.0f, std::numeric_limits<int32_t>::max()), 0.0f, 0);
    // Multiplying -1 by 1000 leaves the float range at the thirteenth step (1e39), and the
    // resulting negative infinity then goes straight to exponent 0.
    ExpectFields(BigNumber(-1.0f, std::numeric_limits<int32_t>::max()), -Infinity, 0);
    const BigNumber nan(NaN, 4);
    // NaN fails both the "at least 1000" and the "below 1" comparison, so normalising leaves its
    // exponent alone.
    EXPECT_TRUE(std::isnan(nan.Coefficient));
    EXPECT_EQ(nan.Exponent, 4);
    // Operations that overflow the float.
    ExpectFields(BigNumber(999.0f, 1).Pow(20), Infinity, 20);
    // The quotient 1e40 is beyond the float range, and the exponent is the difference 0 - 0.
    ExpectFields(BigNumber(1.0f) / BigNumber(1.0e-40f), Infinity, 0);
    // The divisor has a zero coefficient but exponent 5, so it is not the (0, 0) that raises the
    // division error. The result keeps the exponent 0 - 5.
    ExpectFields(BigNumber(1.0f) / Raw(0.0f, 5), Infinity, -5);
    // The right side normalises to about (300, 13). The difference there is negative, so it walks
    // down towards exponent 0 and overflows on the way.
    ExpectFields(BigNumber(-3.0e38f) - BigNumber(3.0e38f, 1), -Infinity, 0);
}

// Sums and remainders first bring both operands to the greater exponent, while products and
// quotients add or subtract the exponents. The result is then normalised: 1 - 1k is 0.001 - 1 =
// -0.999 at exponent 1, which being negative becomes about -999 at exponent 0.
TEST(BigNumber, ArithmeticAcrossExponents) {
    struct Case {
        const char* name;
        BigNumber result;
        float coefficient;
        int32_t exponent;
    };
    // For a power, the whole part of the new exponent stays an exponent and the fraction moves
    // into the coefficient: (4, 1) ^ 0.5 has exponent 0.5, so it becomes 2 times the square root
    // of 1000 at exponent 0. Adding 1 to 1b changes nothing because a float cannot hold 1 + 1e-9.
    const std::vector<Case> cases = {
        {"999 + 1", BigNumber(999) + BigNumber(1), 1.0f, 1},
        {"1k - 2k", BigNumber(1.0f, 1) - BigNumber(2.0f, 1), -1000.0f, 0},
        {"1 - 1k", BigNumber(1) - BigNumber(1.0f, 1), (1.0f * std::pow(1000.0f, -1.0f) - 1.0f) * 1000.0f, 0},
        {"5k - 2", BigNumber(5.0f, 1) - BigNumber(2), 5.0f - 2.0f * std::pow(1000.0f, -1.0f), 1},
        {"1.5m + 500", BigNumber(1.5f, 2) + BigNumber(500), 500.0f * std::pow(1000.0f, -2.0f) + 1.5f, 2},
        {"500 + 1.5m", BigNumber(500) + BigNumber(1.5f, 2), 500.0f * std::pow(1000.0f, -2.0f) + 1.5f, 2},
        {"1b + 1 is absorbed", BigNumber(1.0f, 3) + BigNumber(1), 1.0f, 3},
        {"600k + 600k", BigNumber(600.0f, 1) + BigNumber(600.0f, 1), 1.2f, 2},
        {"(2, 1) x (3, 2)", BigNumber(2.0f, 1) * BigNumber(3.0f, 2), 6.0f, 3},
        {"(50, 1) x (40, 1)", BigNumber(50.0f, 1) * BigNumber(40.0f, 1), 2.0f, 3},
        {"(1, 0) / (2, 0)", BigNumber(1) / BigNumber(2), 0.5f, 0},
        {"(1, 0) / (1, 1)", BigNumber(1) / BigNumber(1.0f, 1), 1.0f, -1},
        {"(3, 2) / (2, 1)", BigNumber(3.0f, 2) / BigNumber(2.0f, 1), 1.5f, 1},
        {"(7, 1) % (2, 1)", BigNumber(7.0f, 1) % BigNumber(2.0f, 1), 1.0f, 1},
        {"-7 % 2", BigNumber(-7) % BigNumber(2), -1.0f, 0},
        {"3 % 5k", BigNumber(3) % BigNumber(5.0f, 1), 3.0f * std::pow(1000.0f, -1.0f) * 1000.0f, 0},
        {"Abs", BigNumber::Abs(BigNumber(-5.0f, 2)), 5.0f, 2},
        {"Abs of a negative exponent", BigNumber::Abs(BigNumber(-5.0f, -1)), 5.0f, -1},
        {"(2, 1) ^ 2", BigNumber(2.0f, 1).Pow(2), 4.0f, 2},
        {"(2, 1) ^ 0", BigNumber(2.0f, 1).Pow(0), 1.0f, 0},
        {"(4, 2) ^ 0.5", BigNumber(4.0f, 2).Pow(0.5f), 2.0f, 1},
        {"(4, 1) ^ 0.5", BigNumber(4.0f, 1).Pow(0.5f), 2.0f * std::pow(1000.0f, 0.5f), 0},
        {"(8, 1) ^ -1", BigNumber(8.0f, 1).Pow(-1), 0.125f, -1},
        {"Lerp floats", BigNumber::Lerp(0.0f, 4000.0f, 0.25f), 1.0f, 1},
        {"Lerp clamps t", BigNumber::Lerp(0.0f, 10.0f, 2.0f), 10.0f, 0},
        {"Lerp big numbers", BigNumber::Lerp(BigNumber(1.0f, 1), BigNumber(3.0f, 1), 0.5f), 2.0f, 1},
    };
    for (const Case& c : cases) {
        // The results were computed while the table was built, so the name is what ties a failure
        // to its expression.
        SCOPED_TRACE(c.name);
        ExpectFields(c.result, c.coefficient, c.exponent);
    }
    // Power 1 (int or float) is the value itself, not normalised again.
    ExpectFields(Raw(5000.0f, 0).Pow(1), 5000.0f, 0);
    ExpectFields(Raw(5000.0f, 0).Pow(1.0f), 5000.0f, 0);
    // A remainder by a divisor far smaller than the float can keep.
    EXPECT_EQ(BigNumber(5.0f, 20) % BigNumber(3), BigNumber::Zero());

    BigNumber counter(999);
    // The postfix form returns the value from before the step, while the counter itself crosses
    // into the next exponent: 999 + 1 is stored as (1, 1).
    EXPECT_EQ(counter++, BigNumber(999));
    EXPECT_EQ(counter, BigNumber(1.0f, 1));
    // Stepping back borrows across the boundary: 1 - 0.001 at exponent 1 is below 1 and normalises
    // to 999.
    EXPECT_EQ(--counter, BigNumber(999));
    counter += BigNumber(1.0f, 1);
    // 999 moves to the greater exponent first: 0.999 + 1 in float, which is
    // not the float nearest 1999 / 1000.
    ExpectFields(counter, 999.0f * std::pow(1000.0f, -1.0f) + 1.0f, 1);
}

TEST(BigNumber, DivisionByZeroFails) {
    EXPECT_THROW(BigNumber(3.0f, 1) / BigNumber::Zero(), Platform::Runtime::DivideByZeroException);
    // Negative zero equals zero, so it raises the same exception instead of giving an infinity.
    EXPECT_THROW(BigNumber(3.0f, 1) / BigNumber(-0.0f), Platform::Runtime::DivideByZeroException);
}

// The coefficients matter only when the exponents are equal. For normalised positive values from 1
// upwards this agrees with numeric order, but not for fields with negative exponents.
TEST(BigNumber, ComparisonLooksAtTheExponentFirst) {
    // As numbers these are 0.999 and 0.5, yet exponent -1 ranks below exponent 0.
    EXPECT_TRUE(Raw(999.0f, -1) < BigNumber(0.5f));
    // The left side is stored as (-5000000, 0), and its exponent 0 beats -1 whatever the signs
    // are.
    EXPECT_TRUE(BigNumber(-5.0f, 2) > BigNumber(5.0f, -1));
    EXPECT_TRUE(BigNumber(1.0f, 2) > BigNumber(999.0f, 1));
    EXPECT_TRUE(BigNumber(2.0f, 1) >= BigNumber(2.0f, 1));
    EXPECT_TRUE(BigNumber(2.0f, 1) <= BigNumber(3.0f, 1));
    EXPECT_FALSE(BigNumber(2.0f, 1) < BigNumber(2.0f, 1));
    EXPECT_EQ(BigNumber(0.0f), BigNumber(-0.0f));
    // The operators follow float rules, where NaN equals nothing, not even itself.
    EXPECT_NE(BigNumber(NaN), BigNumber(NaN));
    EXPECT_FALSE(BigNumber(NaN) >= BigNumber(NaN));

    EXPECT_EQ(BigNumber(2.0f, 2).CompareTo(BigNumber(999.0f, 1)), 1);
    EXPECT_EQ(BigNumber(2.0f, 1).CompareTo(BigNumber(3.0f, 1)), -1);
    EXPECT_EQ(BigNumber(2.0f, 1).CompareTo(BigNumber(2.0f, 1)), 0);
    // Unlike the operators, CompareTo gives NaN a fixed place: below negative infinity and equal
    // to another NaN, which keeps the answers consistent for sorting.
    EXPECT_EQ(BigNumber(NaN).CompareTo(BigNumber(-Infinity)), -1);
    EXPECT_EQ(BigNumber(-Infinity).CompareTo(BigNumber(NaN)), 1);
    EXPECT_EQ(BigNumber(NaN).CompareTo(BigNumber(NaN)), 0);

    EXPECT_EQ(BigNumber::Max(BigNumber::Zero(), BigNumber(-3)), BigNumber::Zero());
    EXPECT_EQ(BigNumber::Min(BigNumber::Zero(), BigNumber(-3)), BigNumber(-3));
    // The two zeros compare equal, so only the sign bit reveals which argument came back.
    EXPECT_TRUE(std::signbit(BigNumber::Max(BigNumber(0.0f), BigNumber(-0.0f)).Coefficient)) << "b on a tie";
    // An empty list gives zero instead of failing.
    EXPECT_EQ(BigNumber::Max({}), BigNumber(0.0f, 0));
    EXPECT_EQ(BigNumber::Min({}), BigNumber(0.0f, 0));
    EXPECT_EQ(BigNumber::Max({BigNumber(999), BigNumber(1.0f, 2), BigNumber(5.0f, 1)}), BigNumber(1.0f, 2));
    EXPECT_EQ(BigNumber::Min({BigNumber(999), BigNumber(1.0f, 2), BigNumber(5.0f, 1)}), BigNumber(999));

    // 2000 normalises to (2, 1), the same fields as the left side. The boxed type must match as
    // well: the int 2000 below is not equal.
    EXPECT_TRUE(BigNumber(2.0f, 1).Equals(Platform::Runtime::Box<BigNumber>(BigNumber(2000))));
    EXPECT_FALSE(BigNumber(2.0f, 1).Equals(Platform::Runtime::Box<int>(2000)));
    // Values that compare equal must hash alike, so the sign of zero may not influence the hash.
    EXPECT_EQ(BigNumber(0.0f).GetHashCode(), BigNumber(-0.0f).GetHashCode());
    EXPECT_NE(BigNumber(1.0f, 1).GetHashCode(), BigNumber(1.0f, 2).GetHashCode());
}

TEST(BigNumber, Conversions) {
    EXPECT_EQ(BigNumber(1.5f, 1).ToFloat(), 1500.0f);
    // 5e39 is above the largest float, so the conversion gives infinity and does not throw.
    EXPECT_EQ(BigNumber(5.0f, 13).ToFloat(), Infinity);
    EXPECT_EQ(BigNumber(5.0f, -1).ToFloat(), 5.0f * std::pow(1000.0f, -1.0f));
    struct Case {
        float value;
        int floor;
        int ceil;
        int round;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while -1.5 and -2.5 both
    // give -2. Floor goes towards negative infinity, so -2.5 becomes -3.
    for (const Case& c : std::vector<Case>{{2.5f, 2, 3, 2},
                                           {3.5f, 3, 4, 4},
                                           {-2.5f, -3, -2, -2},
                                           {-1.5f, -2, -1, -2},
                                           {2.4f, 2, 3, 2},
                                           {2.6f, 2, 3, 3},
                                           {0.0f, 0, 0, 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BigNumber(c.value).FloorToInt(), c.floor);
        EXPECT_EQ(BigNumber(c.value).CeilToInt(), c.ceil);
        EXPECT_EQ(BigNumber(c.value).RoundToInt(), c.round);
    }
    // Beyond the int range the conversions saturate; NaN gives 0.
    EXPECT_EQ(BigNumber(1.0f, 4).FloorToInt(), std::numeric_limits<int>::max());
    // -3e9 lies below the smallest int and stops at that limit instead of wrapping round.
    EXPECT_EQ(BigNumber(-3.0e9f).RoundToInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(BigNumber(NaN).CeilToInt(), 0);
}

// ---- Text ----

struct TextCase {
    BigNumber value;
    // Expected from ToString(). With a suffix, the decimals shrink as the number grows: 1.46k,
    // 12.3k, 123k. Coefficients from 100 up are cut and not rounded, so 123.9 shows as 123,
    // whereas 99.6 at exponent 0 rounds to 100.
    const char* plain;
    // Expected with Decimals::Hidden: the fraction is cut off, so 99.6 gives 99, and there are no
    // group separators.
    const char* hidden;
    // Expected from ToStringAlwaysShowDecimals(), which keeps decimals that the plain form drops,
    // as in 12.34k and 123.9k.
    const char* decimals;
    // Expected from ToInventoryItemString(): like the hidden form at exponent 0 (99.6 gives 99)
    // and like the plain form once there is a suffix (1.46k).
    const char* inventory;
};

// A negative exponent adds no suffix and does not scale the digits: (500, -1) reads as 500.
TEST(BigNumber, TextFormsOfTheReferenceTable) {
    const std::vector<TextCase> cases = {
        {BigNumber(0.0f, 0), "0", "0", "0", "0"},
        {BigNumber(5.4f, 0), "5", "5", "5.4", "5"},
        {BigNumber(99.6f, 0), "100", "99", "99.6", "99"},
        {BigNumber(999.9f, 0), "999", "999", "999.9", "999"},
        {BigNumber(1.456f, 1), "1.46k", "1k", "1.46k", "1.46k"},
        {BigNumber(12.34f, 1), "12.3k", "12k", "12.34k", "12.3k"},
        {BigNumber(123.9f, 1), "123k", "123k", "123.9k", "123k"},
        {BigNumber(1.0f, 11), "1dc", "1dc", "1dc", "1dc"},
        {BigNumber(1.0f, 12), "1A", "1A", "1A", "1A"},
        {BigNumber(1.0f, 37), "1Z", "1Z", "1Z", "1Z"},
        {BigNumber(1.0f, 38), "1BA", "1BA", "1BA", "1BA"},
        {BigNumber(-1000.0f, 0), "-1,000", "-1000", "-1000", "-1000"},
        {BigNumber(5.0f, -1), "5", "5", "5", "5"},
        {BigNumber(500.0f, -1), "500", "500", "500", "500"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(c.value.ToString(), c.plain);
        EXPECT_EQ(c.value.ToString(BigNumber::Decimals::Hidden), c.hidden);
        EXPECT_EQ(c.value.ToStringAlwaysShowDecimals(), c.decimals);
        EXPECT_EQ(c.value.ToInventoryItemString(), c.inventory);
    }
}

TEST(BigNumber, SuffixAtEveryBoundary) {
    // Indexed by exponent. Exponent 0 has no suffix, and from 12 on the letters take over.
    const std::vector<std::string> natural = {"", "k", "m", "b", "tr", "qa", "qi", "sx", "sp", "oc", "no", "dc"};
    for (int32_t exponent = 0; exponent < 12; ++exponent) {
        SCOPED_TRACE(exponent);
        // Just below the boundary, at it, and the largest value before the next.
        EXPECT_EQ(BigNumber(1.0f, exponent).ToString(), "1" + natural[static_cast<size_t>(exponent)]);
        EXPECT_EQ(BigNumber(999.0f, exponent).ToString(), "999" + natural[static_cast<size_t>(exponent)]);
        // 999 + 1 normalises into the next exponent, so the text moves to the following suffix;
        // after "dc" that is "A".
        EXPECT_EQ((BigNumber(999.0f, exponent) + BigNumber(1.0f, exponent)).ToString(),
                  "1" + (exponent + 1 < 12 ? natural[static_cast<size_t>(exponent) + 1] : std::string("A")));
    }
    // Letters count exponent - 12 in base 26 with A as digit 0. Exponent 37 is 25, or Z; 38 is 26
    // = 1 * 26 + 0, or BA; 687 is 675 = 25 * 26 + 25, or ZZ; and 688 needs a third letter.
    const std::vector<std::pair<int32_t, std::string>> letters = {
        {12, "A"},
        {13, "B"},
        {37, "Z"},
        {38, "BA"},
        {39, "BB"},
        {63, "BZ"},
        {64, "CA"},
        {687, "ZZ"},
        {688, "BAA"},
        {689, "BAB"},
        {std::numeric_limits<int32_t>::max(), "GYTISYL"},
    };
    for (const auto& [exponent, suffix] : letters) {
        EXPECT_EQ(BigNumber(2.5f, exponent).ToString(), "2.5" + suffix) << exponent;
    }
    // Rounding at the edges of the three layouts.
    EXPECT_EQ(BigNumber(9.996f, 1).ToString(), "10k");
    // The layout is picked before rounding: 99.96 is below 100, gets one decimal, and rounds up to
    // 100.
    EXPECT_EQ(BigNumber(99.96f, 1).ToString(), "100k");
    // Cutting here keeps the text from reaching 1000k, which would belong to the next suffix.
    EXPECT_EQ(BigNumber(999.99f, 1).ToString(), "999k");
    EXPECT_EQ(BigNumber(9.5f, 0).ToString(), "10");
    // Negative values are normalised down to exponent 0, so they print in full with separators and
    // never as -5m.
    EXPECT_EQ(BigNumber(-5.0f, 2).ToString(), "-5,000,000");
    // The suffix alone, into a builder.
    std::string builder = "x";
    // Letter suffixes go in front of what the builder already holds, while the named ones, such as
    // "tr" below, go behind it.
    BigNumber(1.0f, 38).InsertExponent(builder);
    EXPECT_EQ(builder, "BAx");
    builder = "x";
    BigNumber(1.0f, 4).InsertExponent(builder);
    EXPECT_EQ(builder, "xtr");
}

TEST(BigNumber, TextOfValuesThatAreNotNumbers) {
    // The word stands in for the digits and the suffix still follows the exponent, here 2 for "m".
    EXPECT_EQ(BigNumber(NaN, 2).ToString(), "NaNm");
    EXPECT_EQ(BigNumber(Infinity, 1).ToString(), "Infinityk");
    // Negative infinity has been normalised to exponent 0, which is why no suffix appears.
    EXPECT_EQ(BigNumber(-Infinity).ToString(BigNumber::Decimals::Hidden), "-Infinity");
    EXPECT_EQ(BigNumber(-Infinity).ToInventoryItemString(), "-Infinity");
}

// ---- Parse ----

TEST(BigNumber, ParseReadsNumbersAndPowersOfTen) {
    struct Case {
        const char* text;
        float coefficient;
        int32_t exponent;
    };
    // The power of ten is split into thousands and a rest of 0 to 2 that scales the coefficient:
    // 2E+5 is 5 = 3 * 1 + 2, so (200, 1). The division rounds down for negative powers: -4 = 3 *
    // -2 + 2 gives (100, -2), and the smallest int is 3 * -715827883 + 1, which gives the
    // coefficient 10.
    for (const Case& c : std::vector<Case>{{"2E+5", 200.0f, 1},
                                           {"2E+4", 20.0f, 1},
                                           {"1.5E+3", 1.5f, 1},
                                           {"1500", 1.5f, 1},
                                           {"1E+-4", 100.0f, -2},
                                           {"1E+0", 1.0f, 0},
                                           {" 2.5E+ 6 ", 2.5f, 2},
                                           {"1,500", 1.5f, 1},
                                           {"-3", -3.0f, 0},
                                           {"1e3", 1.0f, 1},
                                           {"1E+-2147483648", 10.0f, -715827883}}) {
        SCOPED_TRACE(c.text);
        ExpectFields(BigNumber::Parse(c.text), c.coefficient, c.exponent);
    }
    // Rejected are a second "E+", a missing side, a fractional power and text that is no number.
    // "1.46k" is among them, so printed text with a suffix cannot be read back.
    for (const char* text : {"1E+2E+3", "E+", "E+5", "1E+", "abc", "", "1.46k", "1E+2.5"}) {
        EXPECT_THROW(BigNumber::Parse(text), Platform::Runtime::FormatException) << text;
    }
    // The power is well formed but does not fit an int, hence a different exception from the
    // malformed texts above.
    EXPECT_THROW(BigNumber::Parse("1E+99999999999"), Platform::Runtime::OverflowException);
}

TEST(BigNumber, ParseReadsBackWhatIsPrinted) {
    // Texts of exponent 0 are plain numbers (with group separators).
    for (const BigNumber value :
         {BigNumber(0), BigNumber(7), BigNumber(42), BigNumber(999), BigNumber(-1000), BigNumber(-5.0f, 2)}) {
        SCOPED_TRACE(value.ToString());
        // The plain text carries group separators, as in -5,000,000, so this also checks that
        // Parse skips them; the inventory text below has none.
        EXPECT_EQ(BigNumber::Parse(value.ToString()), BigNumber(static_cast<float>(value.RoundToInt())));
        EXPECT_EQ(BigNumber::Parse(value.ToInventoryItemString()), BigNumber(static_cast<float>(value.FloorToInt())));
    }
    // Every normalised value comes back exactly from its shortest coefficient
    // text and its power of ten, the form tables are authored in.
    std::mt19937 random(42);
    // These are the bounds of a normalised positive coefficient, so the drawn values do not need
    // rescaling.
    std::uniform_real_distribution<float> coefficients(1.0f, 1000.0f);
    for (int i = 0; i < 2000; ++i) {
        const BigNumber value(coefficients(random), static_cast<int32_t>(random() % 200));
        // Exponent counts thousands, so it is tripled to get a power of ten: exponent 2 is written
        // as E+6. A multiple of three leaves no rest for Parse to multiply in, so the coefficient
        // is not rounded again.
        const std::string text =
            Platform::Text::ShortestText(value.Coefficient) + "E+" + std::to_string(3 * value.Exponent);
        // Stops at the first mismatch, since one faulty rule could otherwise report up to 2000
        // failures.
        ASSERT_EQ(BigNumber::Parse(text), value) << text;
    }
}

}  // namespace
