/*
 * Pins number formatting and parsing in both directions. Formatting runs from a value and a custom
 * or standard format to text, with the precision limit applied before the format's own rounding
 * and the sign decided after it. Parsing accepts a wider grammar for floating-point numbers than
 * for integers, and separates text that isn't a number (FormatException) from a number that
 * doesn't fit (OverflowException). The tests share no state, and most are tables whose failure
 * message names the input.
 */
#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/runtime/Exceptions.h"

namespace {

using namespace Platform::Text;
using Platform::Runtime::FormatException;
using Platform::Runtime::OverflowException;

// Float values are first taken to seven significant digits, then rounded half
// away from zero to the format's decimals; the comments give both steps.
struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, FloatCustomFormatsRoundTheSevenDigitValueHalfAwayFromZero) {
    // A # digit is printed only when needed and a 0 digit is always printed, so zero under "#"
    // gives empty text and 123 under "0000.00" gives 0123.00.
    const FloatCase cases[] = {
        {1.005f, "0.##", "1.01"},  // 1.00499999523 -> 1.005000 -> 1.01
        {9.999f, "0.##", "10"},    // 9.99899959564 -> 9.999000 -> 10.00, no decimals left
        {1.456f, "0.##", "1.46"},
        {5.4f, "0.##", "5.4"},
        {12.34f, "0.#", "12.3"},
        {12.345f, "0.#", "12.3"},  // 12.3450002670 -> 12.34500 -> 12.3
        {10.05f, "0.#", "10.1"},   // 10.0500001907 -> 10.05000 -> 10.1
        {10.95f, "0.#", "11"},     // 10.9499998093 -> 10.95000 -> 11.0; the binary value alone gives 10.9
        {10.049f, "0.#", "10"},
        {999.999f, "0.#", "1000"},  // 999.999023438 -> 999.9990 -> 1000.0
        {-2.25f, "0.#", "-2.3"},    // exact tie, away from zero
        {-0.05f, "0.#", "-0.1"},    // -0.0500000007 -> -0.05000000 -> -0.1
        {-0.001f, "0.#", "0"},      // rounds to zero: no sign
        {-0.04f, "0.#", "0"},
        {0.0f, "0.##", "0"},
        {-0.0f, "0.##", "0"},
        {0.5f, "0", "1"},
        {2.5f, "0", "3"},                // away from zero, not to even
        {16777215.0f, "0", "16777220"},  // eight digits: 1677721|5 is a tie at seven
        {0.5f, "#", "1"},
        {0.0f, "#", ""},
        {123.0f, "0000.00", "0123.00"},
    };
    for (const FloatCase& c : cases) {
        // The value is streamed into the message as well, since several rows share a format.
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with " << c.format;
    }
}

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, CustomFormatFeatures) {
    // Sections separated by semicolons serve positive, negative and zero values. The negative
    // section gets no automatic minus sign, so -5 under "(0)" is (5), and the section for zero is
    // picked after rounding. In "0,.0" the comma divides by 1000 first: 1234567 becomes 1234.567
    // and then 1234.6.
    const DoubleCase cases[] = {
        {1234567.891, "#,0.00", "1,234,567.89"},
        {1234.5, "#,#", "1,235"},
        {1234567.0, "#,##0,,", "1"},  // a comma before the point scales by 1000 each
        {1234567.0, "0,.0", "1234.6"},
        {0.125, "0.00%", "12.50%"},
        {12345.678, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0e0", "1.2e-4"},
        {12.0, "0.0#", "12.0"},
        {-5.0, "0;(0);zero", "(5)"},
        {5.0, "0;(0);zero", "5"},
        {0.0, "0;(0);zero", "zero"},
        {-0.001, "0.0;(0.0);zero", "zero"},  // rounds to zero, so the zero section
        {-5.0, "0;;zero", "-5"},             // an empty section falls back to the first
        {3.0, "'x'0\\y", "x3y"},
        {-3.0, "\"#\"0", "-#3"},
        {-0.5, "0.0", "-0.5"},
        {0.1 + 0.2, "0.################", "0.3"},  // fifteen significant digits first
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with " << c.format;
    }
    // Whole numbers keep all their digits instead of going through the fifteen-digit step for
    // doubles.
    EXPECT_EQ(FormatNumber(int64_t{123456789}, "#,##0"), "123,456,789");
    EXPECT_EQ(FormatNumber(int64_t{-1234}, "0.00"), "-1234.00");
    // The magnitude is one more than the largest int64, so negating the value in int64 before
    // taking its digits would overflow.
    EXPECT_EQ(FormatNumber(std::numeric_limits<int64_t>::min(), "#,0"), "-9,223,372,036,854,775,808");
}

TEST(NumberFormat, StandardFormats) {
    // N without a precision gives two decimals and E gives six, with at least three exponent
    // digits, whereas G writes at least two. G and R keep the digits needed to tell 0.1 + 0.2 from
    // 0.3, unlike the custom format above. NaN and the infinities ignore the format.
    const DoubleCase cases[] = {
        {-1234567.0, "N0", "-1,234,567"},
        {-1000.0, "N0", "-1,000"},
        {99.6, "N0", "100"},
        {1234.5678, "N2", "1,234.57"},
        {1234.5678, "N", "1,234.57"},
        {0.5, "N0", "1"},
        {-0.4, "N0", "0"},  // no minus sign on a zero
        {2.5, "F0", "3"},
        {1234.5, "F1", "1234.5"},
        {0.25, "P1", "25.0 %"},
        {12345.678, "E", "1.234568E+004"},
        {12345.678, "e2", "1.23e+004"},
        {0.1 + 0.2, "G", "0.30000000000000004"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {1e15, "G", "1E+15"},
        {123456.0, "G3", "1.23E+05"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {std::nan(""), "0.#", "NaN"},
        {std::numeric_limits<double>::infinity(), "N0", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with " << c.format;
    }
    EXPECT_EQ(FormatNumber(5.4f, "N0"), "5");
    EXPECT_EQ(FormatNumber(-1000.0f, "N0"), "-1,000");
    EXPECT_EQ(FormatNumber(16777215.0f, "N0"), "16,777,220");  // seven digits first
    // The precision is a minimum count of digits and leaves out the sign, so 42 is padded to 00042
    // and the minus comes on top.
    EXPECT_EQ(FormatNumber(int64_t{-42}, "D5"), "-00042");
    // The case of the letter X also picks the case of the hexadecimal digits.
    EXPECT_EQ(FormatNumber(int64_t{255}, "X4"), "00FF");
    EXPECT_EQ(FormatNumber(int64_t{255}, "x"), "ff");
    // A precision on G counts significant digits: 123 cut to two is 1.2E+02, since 120 would
    // suggest a third.
    EXPECT_EQ(FormatNumber(int64_t{123}, "G2"), "1.2E+02");
    EXPECT_EQ(FormatNumber(int64_t{1234567}, "N2"), "1,234,567.00");
    // This value is above the int64 range, so an unsigned argument must not pass through a signed
    // type.
    EXPECT_EQ(FormatNumber(std::numeric_limits<uint64_t>::max(), ""), "18446744073709551615");
}

TEST(NumberFormat, UnreadableFormatsThrow) {
    EXPECT_THROW(FormatNumber(1.0, "N100"), FormatException);
    EXPECT_THROW(FormatNumber(1.0, "Q"), FormatException);
    // D and X apply to whole numbers only. The argument's type decides, as the int64 calls above
    // accept both letters.
    EXPECT_THROW(FormatNumber(1.5, "D"), FormatException);
    EXPECT_THROW(FormatNumber(1.5f, "X2"), FormatException);
}

TEST(NumberFormat, AppendKeepsWhatIsThere) {
    std::string out = "x=";
    AppendNumber(out, 1.5f, "0.0");
    EXPECT_EQ(out, "x=1.5");
}

TEST(NumberFormat, WholeNumberAndShortestTexts) {
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(-1000), "-1000");
    EXPECT_EQ(FormatInteger(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    // The shortest text is the one with the fewest digits that still identifies the float, hence
    // 0.56 rather than the longer decimal expansion of its binary value.
    EXPECT_EQ(ShortestText(0.56f), "0.56");
    EXPECT_EQ(ShortestText(0.1f), "0.1");
    EXPECT_EQ(ShortestText(-2.0f), "-2");
    EXPECT_EQ(ShortestText(16777216.0f), "16777216");
    // Size alone doesn't choose the exponent form: 16777216 is larger but is written in full.
    EXPECT_EQ(ShortestText(1e7f), "1E+07");
    EXPECT_EQ(ShortestText(1e-5f), "1E-05");
    EXPECT_EQ(ShortestText(0.0f), "0");
}

TEST(NumberParse, FloatGrammar) {
    struct Case {
        const char* text;
        double expected;
    };
    // Commas are skipped wherever they follow a digit in the whole part, without checking groups
    // of three, so "1,,000" is 1000 and "1," is 1. Digits may be absent on one side of the point,
    // but not on both.
    const Case cases[] = {
        {"1.5", 1.5},   {" 1,234.5e2 ", 123450}, {"-.5", -0.5},    {"5.", 5}, {"+3", 3},    {"1E+3", 1000},
        {"2e-2", 0.02}, {"\t7\r\n", 7},          {"1,,000", 1000}, {"1,", 1}, {"0012", 12},
    };
    for (const Case& c : cases) {
        // The expected value is narrowed to float first, because 0.02 as a double isn't the
        // nearest float. The comparison allows a few units in the last place.
        EXPECT_FLOAT_EQ(ParseFloat(c.text), static_cast<float>(c.expected)) << c.text;
        EXPECT_DOUBLE_EQ(ParseDouble(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(ParseFloat("1e-50"), 0.0f);  // too small for a float: zero, not an error
    // Negative zero equals zero under ==, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(std::signbit(ParseFloat("-1e-50")));
    EXPECT_EQ(ParseFloat("1e-40"), 1e-40f);  // subnormal, not zero
    EXPECT_EQ(ParseFloat(" Infinity "), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseFloat("-infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(ParseDouble("NaN")));
}

TEST(NumberParse, FloatFailures) {
    // Several of these are near misses of accepted texts: a comma before the first digit or after
    // the point, and an exponent without digits or without a number before it.
    for (const char* text : {"", "   ", "abc", ".", "1e", "1e+", ",1", "1.2.3", "1 2", "--1", "0x10", "1.5,0", "1f",
                             "e5", "+", "Infinityx"}) {
        EXPECT_THROW(ParseFloat(text), FormatException) << text;
        EXPECT_THROW(ParseDouble(text), FormatException) << text;
    }
    EXPECT_THROW(ParseFloat("1e50"), OverflowException);
    // The largest float is about 3.4e38, so this is just out of range, while the same text would
    // fit a double.
    EXPECT_THROW(ParseFloat("-3.5e38"), OverflowException);
    EXPECT_THROW(ParseDouble("1e400"), OverflowException);
    // The exponent itself is too long for a 64-bit integer. It must still count as huge rather
    // than wrap around, giving an overflow here and zero for its negative twin.
    EXPECT_THROW(ParseDouble("1e99999999999999999999"), OverflowException);
    EXPECT_EQ(ParseDouble("1e-99999999999999999999"), 0.0);
}

TEST(NumberParse, Integers) {
    EXPECT_EQ(ParseInt32(" -42 "), -42);
    EXPECT_EQ(ParseInt32("+7"), 7);
    EXPECT_EQ(ParseInt32("007"), 7);
    EXPECT_EQ(ParseInt32("2147483647"), 2147483647);
    // The negative range reaches one further than the positive: 2147483648 fails below, but with a
    // minus sign it fits.
    EXPECT_EQ(ParseInt32("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    // Points, commas and exponents are refused here although ParseFloat takes them, and a sign
    // must touch its digits.
    for (const char* text : {"", " ", "1.0", "1,000", "- 1", "1e3", "abc", "12a", "+"}) {
        EXPECT_THROW(ParseInt32(text), FormatException) << text;
    }
    for (const char* text : {"2147483648", "-2147483649", "99999999999999999999"}) {
        EXPECT_THROW(ParseInt32(text), OverflowException) << text;
    }
    EXPECT_THROW(ParseInt64("9223372036854775808"), OverflowException);
    // The digits go past the range before the x is reached, so the whole text has to be checked
    // before an overflow is reported.
    EXPECT_THROW(ParseInt64("99999999999999999999x"), FormatException);  // not a number at all
}

TEST(NumberParse, Bools) {
    EXPECT_TRUE(ParseBool("true"));
    EXPECT_TRUE(ParseBool(" TRUE "));
    EXPECT_FALSE(ParseBool("False"));
    // Only the two words count, in either case and with outer spaces; digits such as "1" are not
    // read as a truth value.
    for (const char* text : {"", "yes", "1", "tru", "true!"}) EXPECT_THROW(ParseBool(text), FormatException) << text;
}

}  // namespace
