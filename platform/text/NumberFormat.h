#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Text {

// Number formatting and parsing with the conventions the system's texts are
// written in: "." as the decimal separator, "," as the group separator, "-"
// as the minus sign (the invariant culture; it is also the current culture
// of this program).

// A custom numeric format ("0.##", "0.#", "0", "#,0.00", ...) or a standard
// one ("N0", "N2", "F1", ...) applied to a value. Throws FormatException for
// a format it cannot read.
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(int64_t value, std::string_view format);

// Whole-number text: digits, with "-" when negative, no group separators.
std::string FormatInteger(int64_t value);

// The shortest decimal text that reads back as the same float ("0.56").
std::string ShortestText(float value);

// Invariant-culture parsing: surrounding white space, a leading sign, for
// floats a decimal point, an exponent and thousands separators. Throws
// FormatException when the text is not a number and OverflowException when
// it does not fit.
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
int32_t ParseInt32(std::string_view text);
int64_t ParseInt64(std::string_view text);
// "true" or "false" in any letter case, with surrounding white space.
bool ParseBool(std::string_view text);

}  // namespace Platform::Text
