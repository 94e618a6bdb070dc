#include "toolkit/big_numbers/BigNumber.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/runtime/Saturating.h"
#include "platform/text/NumberFormat.h"

namespace Halvex {

namespace {

// Exponent arithmetic wraps like the two's-complement integers the saved
// values were made with, instead of being undefined at the extremes.
int32_t WrapToInt32(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// 1000 to an integer power, in single precision on purpose: results must
// match the float rounding of the values already in players' saves. Powers
// from 1000^-16 (which is 0 in float) to 1000^13 (infinity) are the
// single-precision power function's own results, computed once.
constexpr int64_t LowestTabledPower = -16;
constexpr int64_t HighestTabledPower = 13;

float PowerOf1000(int64_t exponent) {
    static const auto table = [] {
        std::array<float, HighestTabledPower - LowestTabledPower + 1> powers{};
        for (int64_t e = LowestTabledPower; e <= HighestTabledPower; ++e) {
            powers[static_cast<size_t>(e - LowestTabledPower)] = std::pow(1000.0f, static_cast<float>(e));
        }
        return powers;
    }();
    if (exponent >= LowestTabledPower && exponent <= HighestTabledPower) {
        return table[static_cast<size_t>(exponent - LowestTabledPower)];
    }
    return std::pow(1000.0f, static_cast<float>(exponent));
}

int SaturateToInt(float value) {
    return Platform::Runtime::SaturateToInt32(value);
}

void Normalise(float& coefficient, int32_t& exponent) {
    while (coefficient >= 1000.0f) {
        // Dividing infinity never brings it below 1000: keep it at its
        // exponent rather than loop forever.
        if (std::isinf(coefficient)) return;
        coefficient /= 1000.0f;
        exponent = WrapToInt32(int64_t{exponent} + 1);
    }
    while (coefficient < 1.0f && exponent > 0) {
        // Zero and negative infinity no longer change when multiplied, so the
        // rest of the walk down to exponent 0 is known; skipping it keeps a
        // hostile exponent from costing billions of steps.
        if (coefficient == 0.0f || std::isinf(coefficient)) {
            exponent = 0;
            return;
        }
        coefficient *= 1000.0f;
        --exponent;
    }
}

// The invariant culture's names of the values that are not numbers.
bool TryNonFiniteText(float value, std::string& text) {
    if (std::isnan(value)) {
        text = "NaN";
    } else if (std::isinf(value)) {
        text = value > 0 ? "Infinity" : "-Infinity";
    } else {
        return false;
    }
    return true;
}

std::string Formatted(float value, std::string_view format) {
    std::string text;
    if (TryNonFiniteText(value, text)) return text;
    return Platform::Text::FormatNumber(value, format);
}

// The value rounded toward minus infinity as plain digits (no group
// separators), whatever its magnitude.
std::string WholeNumberText(float value) {
    std::string text;
    if (TryNonFiniteText(value, text)) return text;
    const float floored = std::floor(value);
    if (std::fabs(floored) < 9.0e18f) return Platform::Text::FormatInteger(static_cast<int64_t>(floored));
    return Platform::Text::FormatNumber(static_cast<double>(floored), "0");
}

// C#-style float ordering: NaN below every number and equal to itself.
int CompareFloats(float a, float b) {
    if (a < b) return -1;
    if (a > b) return 1;
    if (a == b) return 0;
    if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
    return 1;
}

}  // namespace

BigNumber::BigNumber(float coefficient, int32_t exponent) : Coefficient(coefficient), Exponent(exponent) {
    Normalise(Coefficient, Exponent);
}

BigNumber BigNumber::Parse(std::string_view input) {
    constexpr std::string_view separator = "E+";
    const size_t first = input.find(separator);
    if (first == std::string_view::npos) return BigNumber(Platform::Text::ParseFloat(input), 0);
    if (input.find(separator, first + separator.size()) != std::string_view::npos) {
        throw Platform::Runtime::FormatException();
    }
    float coefficient = Platform::Text::ParseFloat(input.substr(0, first));
    // Widened so that the walk to a multiple of 3 cannot overflow at the
    // bottom of the int range.
    int64_t power = Platform::Text::ParseInt32(input.substr(first + separator.size()));
    while (power % 3 != 0) {
        power -= 1;
        coefficient *= 10.0f;
    }
    return BigNumber(coefficient, static_cast<int32_t>(power / 3));
}

float BigNumber::ToFloat() const {
    return Coefficient * PowerOf1000(Exponent);
}

int BigNumber::FloorToInt() const {
    return SaturateToInt(std::floor(ToFloat()));
}

int BigNumber::CeilToInt() const {
    return SaturateToInt(std::ceil(ToFloat()));
}

int BigNumber::RoundToInt() const {
    const float value = ToFloat();
    float rounded = std::floor(value);
    // Exact: a float minus its floor is representable.
    const float fraction = value - rounded;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(rounded, 2.0f) != 0.0f)) rounded += 1.0f;
    return SaturateToInt(rounded);
}

BigNumber operator+(BigNumber a, BigNumber b) {
    const BigNumber greater = a > b ? a : b;
    const BigNumber smaller = a > b ? b : a;
    const float scaled = smaller.Coefficient * PowerOf1000(int64_t{smaller.Exponent} - greater.Exponent);
    return BigNumber(scaled + greater.Coefficient, greater.Exponent);
}

BigNumber operator-(BigNumber a, BigNumber b) {
    if (a > b) {
        const float scaled = b.Coefficient * PowerOf1000(int64_t{b.Exponent} - a.Exponent);
        return BigNumber(a.Coefficient - scaled, a.Exponent);
    }
    const float scaled = a.Coefficient * PowerOf1000(int64_t{a.Exponent} - b.Exponent);
    return BigNumber(scaled - b.Coefficient, b.Exponent);
}

BigNumber operator*(BigNumber a, BigNumber b) {
    return BigNumber(a.Coefficient * b.Coefficient, WrapToInt32(int64_t{a.Exponent} + b.Exponent));
}

BigNumber operator/(BigNumber a, BigNumber b) {
    if (b == BigNumber::Zero()) throw Platform::Runtime::DivideByZeroException("Attempted to divide by zero.");
    return BigNumber(a.Coefficient / b.Coefficient, WrapToInt32(int64_t{a.Exponent} - b.Exponent));
}

BigNumber operator%(BigNumber a, BigNumber b) {
    const int64_t difference = int64_t{a.Exponent} - b.Exponent;
    if (difference == 0) return BigNumber(std::fmod(a.Coefficient, b.Coefficient), a.Exponent);
    if (difference < 0) {
        // The dividend at the divisor's exponent.
        return BigNumber(std::fmod(a.Coefficient * PowerOf1000(difference), b.Coefficient), b.Exponent);
    }
    // The divisor at the dividend's exponent; once it vanishes in the float
    // the remainder is negligible against the dividend.
    const float divisor = b.Coefficient * PowerOf1000(-difference);
    if (divisor == 0.0f) return BigNumber::Zero();
    return BigNumber(std::fmod(a.Coefficient, divisor), a.Exponent);
}

BigNumber BigNumber::Abs(BigNumber x) {
    return BigNumber(std::fabs(x.Coefficient), x.Exponent);
}

BigNumber BigNumber::Pow(int exponent) const {
    if (exponent == 1) return *this;
    if (exponent == 0) return BigNumber(1.0f);
    return BigNumber(std::pow(Coefficient, static_cast<float>(exponent)), WrapToInt32(int64_t{Exponent} * exponent));
}

BigNumber BigNumber::Pow(float exponent) const {
    if (exponent == 0.0f) return BigNumber(1.0f);
    if (exponent == 1.0f) return *this;
    float coefficient = std::pow(Coefficient, exponent);
    // A fractional power of 1000 left over by a non-whole product moves into
    // the coefficient, so the value stays the true power.
    const double product = static_cast<double>(Exponent) * exponent;
    const double whole = std::floor(product);
    if (product != whole) coefficient *= std::pow(1000.0f, static_cast<float>(product - whole));
    const double clamped =
        std::clamp(whole, double{std::numeric_limits<int32_t>::min()}, double{std::numeric_limits<int32_t>::max()});
    return BigNumber(coefficient, std::isnan(clamped) ? 0 : static_cast<int32_t>(clamped));
}

BigNumber BigNumber::Lerp(float a, float b, float t) {
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    const float step = (b - a) * clamped;
    return BigNumber(step + a);
}

BigNumber BigNumber::Lerp(BigNumber a, BigNumber b, float t) {
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    return a * BigNumber(1.0f - clamped) + b * BigNumber(clamped);
}

bool BigNumber::Equals(const Platform::Runtime::Object& obj) const {
    const auto* boxed = dynamic_cast<const Platform::Runtime::Box<BigNumber>*>(&obj);
    return boxed != nullptr && Equals(boxed->Value);
}

size_t BigNumber::GetHashCode() const {
    // 0 and -0 are equal, so they must hash alike.
    const float coefficient = Coefficient == 0.0f ? 0.0f : Coefficient;
    uint64_t bits = (uint64_t{std::bit_cast<uint32_t>(coefficient)} << 32) | std::bit_cast<uint32_t>(Exponent);
    bits ^= bits >> 33;
    bits *= 0xff51afd7ed558ccdULL;
    bits ^= bits >> 33;
    return static_cast<size_t>(bits);
}

int BigNumber::CompareTo(BigNumber other) const {
    if (Exponent > other.Exponent) return 1;
    if (Exponent < other.Exponent) return -1;
    return CompareFloats(Coefficient, other.Coefficient);
}

BigNumber BigNumber::Max(std::span<const BigNumber> numbers) {
    if (numbers.empty()) return BigNumber();
    BigNumber best = numbers.front();
    for (const BigNumber& number : numbers.subspan(1)) {
        if (number.CompareTo(best) > 0) best = number;
    }
    return best;
}

BigNumber BigNumber::Min(std::span<const BigNumber> numbers) {
    if (numbers.empty()) return BigNumber();
    BigNumber best = numbers.front();
    for (const BigNumber& number : numbers.subspan(1)) {
        if (number.CompareTo(best) < 0) best = number;
    }
    return best;
}

std::string BigNumber::ToString(Decimals decimals) const {
    std::string text;
    InsertExponent(text);
    const float c = Coefficient;
    if (decimals == Decimals::Hidden) {
        text.insert(0, WholeNumberText(c));
    } else if (c < 10.0f) {
        text.insert(0, Formatted(c, Exponent > 0 ? "0.##" : "N0"));
    } else if (c < 100.0f) {
        text.insert(0, Formatted(c, Exponent > 0 ? "0.#" : "N0"));
    } else {
        text.insert(0, WholeNumberText(c));
    }
    return text;
}

std::string BigNumber::ToStringAlwaysShowDecimals() const {
    std::string text;
    InsertExponent(text);
    text.insert(0, Formatted(Coefficient, "0.##"));
    return text;
}

std::string BigNumber::ToInventoryItemString() const {
    if (Exponent != 0) return ToString();
    return WholeNumberText(Coefficient);
}

void BigNumber::InsertExponent(std::string& stringBuilder) const {
    if (Exponent >= 12) {
        int32_t digits = Exponent - 12;
        do {
            stringBuilder.insert(stringBuilder.begin(), BaseChars[static_cast<size_t>(digits % 26)]);
            digits /= 26;
        } while (digits > 0);
    } else if (Exponent >= 1) {
        stringBuilder.append(NaturalExponentStrings[static_cast<size_t>(Exponent)]);
    }
}

}  // namespace Halvex
