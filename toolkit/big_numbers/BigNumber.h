#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"

// Big numbers:
// `halvex_toolkit_big_numbers` (`toolkit/big_numbers/`) holds `Halvex::BigNumber`
// (a float32 coefficient times 1000^int32) and `Halvex::BigNumbers::PackedBigNumber`,
// its saved form. `platform_serialization` (`platform/serialization/`) holds the
// packed record format every save record is written in.
//
// - Numbers: all arithmetic is single precision with contraction off; the
//   integer powers of 1000 are the single-precision power function's results,
//   tabled once for the exponents that are not 0 or infinity. Exponent
//   arithmetic wraps like two's-complement integers rather than being
//   undefined. A `+inf` coefficient stays at its exponent, `-inf` and 0 go to
//   exponent 0 at once, so normalisation always ends quickly. Text forms use
//   `platform/text/NumberFormat.h` and build their result locally, so there is
//   no shared static builder.

namespace Halvex {

// An amount that grows without bound: a single-precision coefficient times
// 1000 to an integer power. Constructors and operations normalise (the
// coefficient lies in [1, 1000) whenever the exponent is positive); assigning
// the two fields directly stores them raw, as configuration does.
//
// Ordering looks at the exponent first, so it is the numeric order only for
// normalised non-negative values of exponent 0 and above.
class BigNumber {
public:
    float Coefficient = 0.0f;
    int32_t Exponent = 0;

    // The suffix of each exponent below 12; from 12 on the suffix is the
    // exponent minus 12 written in base 26 with these letters as digits.
    static constexpr std::array<std::string_view, 12> NaturalExponentStrings{"",   "k",  "m",  "b",  "tr", "qa",
                                                                             "qi", "sx", "sp", "oc", "no", "dc"};
    static constexpr std::array<char, 26> BaseChars{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M',
                                                    'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z'};

    constexpr BigNumber() = default;
    BigNumber(float coefficient, int32_t exponent);
    // Implicit, so amounts can be written as plain numbers.
    BigNumber(float value) : BigNumber(value, 0) {}                    // NOLINT(google-explicit-constructor)
    BigNumber(int value) : BigNumber(static_cast<float>(value), 0) {}  // NOLINT(google-explicit-constructor)

    static BigNumber Zero() { return BigNumber(); }

    // Reads "1500", "1.5E+3" or "2E+5" (invariant culture). Throws
    // FormatException for text that is not a number in one of these forms.
    static BigNumber Parse(std::string_view input);

    float ToFloat() const;
    int FloorToInt() const;
    int CeilToInt() const;
    // Half to the even neighbour.
    int RoundToInt() const;

    friend BigNumber operator+(BigNumber a, BigNumber b);
    friend BigNumber operator-(BigNumber a, BigNumber b);
    friend BigNumber operator*(BigNumber a, BigNumber b);
    // Throws DivideByZeroException when b == Zero().
    friend BigNumber operator/(BigNumber a, BigNumber b);
    friend BigNumber operator%(BigNumber a, BigNumber b);
    BigNumber& operator+=(BigNumber other) { return *this = *this + other; }
    BigNumber& operator-=(BigNumber other) { return *this = *this - other; }
    BigNumber& operator*=(BigNumber other) { return *this = *this * other; }
    BigNumber& operator/=(BigNumber other) { return *this = *this / other; }
    BigNumber& operator++() { return *this = *this + BigNumber(1.0f); }
    BigNumber& operator--() { return *this = *this - BigNumber(1.0f); }
    BigNumber operator++(int) {
        BigNumber old = *this;
        ++*this;
        return old;
    }
    BigNumber operator--(int) {
        BigNumber old = *this;
        --*this;
        return old;
    }

    static BigNumber Abs(BigNumber x);
    BigNumber Pow(int exponent) const;
    BigNumber Pow(float exponent) const;
    static BigNumber Lerp(float a, float b, float t);
    static BigNumber Lerp(BigNumber a, BigNumber b, float t);

    // Both fields equal, the coefficients compared as floats.
    friend bool operator==(BigNumber a, BigNumber b) {
        return a.Coefficient == b.Coefficient && a.Exponent == b.Exponent;
    }
    friend bool operator!=(BigNumber a, BigNumber b) { return !(a == b); }
    friend bool operator>(BigNumber a, BigNumber b) {
        return a.Exponent > b.Exponent || (a.Exponent == b.Exponent && a.Coefficient > b.Coefficient);
    }
    friend bool operator<(BigNumber a, BigNumber b) {
        return a.Exponent < b.Exponent || (a.Exponent == b.Exponent && a.Coefficient < b.Coefficient);
    }
    friend bool operator>=(BigNumber a, BigNumber b) { return a > b || a == b; }
    friend bool operator<=(BigNumber a, BigNumber b) { return a < b || a == b; }

    bool Equals(BigNumber other) const { return *this == other; }
    // True only for a boxed BigNumber of equal value.
    bool Equals(const Platform::Runtime::Object& obj) const;
    size_t GetHashCode() const;
    // -1, 0 or 1; exponents first, then the coefficients, a NaN coefficient
    // ordering below every number.
    int CompareTo(BigNumber other) const;

    static BigNumber Max(BigNumber a, BigNumber b) { return a > b ? a : b; }
    static BigNumber Min(BigNumber a, BigNumber b) { return a < b ? a : b; }
    // The first largest (smallest) under CompareTo; (0, 0) when empty.
    static BigNumber Max(std::span<const BigNumber> numbers);
    static BigNumber Min(std::span<const BigNumber> numbers);
    static BigNumber Max(std::initializer_list<BigNumber> numbers) {
        return Max(std::span(numbers.begin(), numbers.size()));
    }
    static BigNumber Min(std::initializer_list<BigNumber> numbers) {
        return Min(std::span(numbers.begin(), numbers.size()));
    }

    // Whether the short text form drops the decimals: ToString(Decimals::Hidden).
    enum class Decimals : bool { Shown, Hidden };

    // "1.46k", "12.3k", "123k", "5", "-1,000", "1BA".
    std::string ToString() const { return ToString(Decimals::Shown); }
    std::string ToString(Decimals decimals) const;
    std::string ToStringAlwaysShowDecimals() const;
    std::string ToInventoryItemString() const;
    // Writes the suffix of the exponent into the builder: the short names
    // are appended, the base-26 letters inserted at its front.
    void InsertExponent(std::string& stringBuilder) const;
};

}  // namespace Halvex

template <>
struct std::hash<Halvex::BigNumber> {
    size_t operator()(const Halvex::BigNumber& value) const noexcept { return value.GetHashCode(); }
};
