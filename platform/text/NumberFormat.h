#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text layer: number, duration and composite formats:
//
// Number, duration and composite formatting, invariant-culture parsing and
// lower-casing, in the invariant culture ("." decimal, "," groups, "-" minus),
// which is also this program's current culture.
//
// - `NumberFormat.h`: `FormatNumber`/`AppendNumber` for float, double and
//   integers with custom formats ('0', '#', '.', ',', '%', exponents, quoted and
//   escaped literals, ';' sections) and the standard N, F, E, G, R, P, D, X;
//   `FormatInteger`, `ShortestText`, `ParseFloat`/`ParseDouble`/`ParseInt32`/
//   `ParseInt64`/`ParseBool`. Floating values are first taken to 7 (float) or
//   15 (double) significant digits, then rounded half away from zero to the
//   format's decimals; only G without precision and R give the shortest
//   round-trip text. Zero after rounding prints without a minus sign.
// - `DurationFormat.h`: `FormatTimeSpan`/`AppendTimeSpan` with the standard
//   c/g/G forms and custom patterns (`d`, `h`, `m`, `s`, `f`, `F`, `\x`,
//   quoted literals; magnitude components, no sign, truncated).
// - `FormatArgument.h`, `CompositeFormat.h`: `Format`/`FormatTo` for "{0}",
//   "{0,5}", "{0,-5}", "{0:0.#}", "{{"/"}}" over a span of `FormatArgument`
//   (null, text, bool, integer, float, double, `TimeSpan`) or of strings, and
//   a variadic form; `CountFormatArguments` counts matches of `\{[^{}]*\}`.
// - `TextCase.h`: `ToLowerInvariant` for ASCII, Latin-1, Latin Extended-A,
//   Greek and Cyrillic in UTF-8.
//
// The `Append*`/`FormatTo` forms write into a caller's string, so a label that
// keeps its string renders without allocating once the string has grown.
// Errors are `FormatException` and `OverflowException` from the runtime layer;
// a failing `Append*`/`FormatTo` leaves the output as it was.

namespace Platform::Text {

// Number formatting and parsing with the conventions the system's texts are
// written in: "." as the decimal separator, "," as the group separator, "-"
// as the minus sign (the invariant culture; it is also the current culture
// of this program).
//
// Formats:
// - Custom: '0' and '#' digit placeholders, '.', ',' (grouping between
//   placeholders, scaling by 1000 right before the point or the end), '%',
//   "E+0"/"e-00" exponents, literals in '...' or "..." and after '\', and up
//   to three ';'-separated sections (positive;negative;zero).
// - Standard: a letter and an optional precision 0..99: N, F, E, G, R, P, and
//   for integers also D and X. An empty format is G.
// Rounding is half away from zero on the decimal value. Floating values are
// first taken to 7 (float) or 15 (double) significant digits, as the texts of
// single precision numbers are meant; G without precision and R give the
// shortest text that reads back as the same value instead. A value that
// rounds to zero prints without a minus sign. NaN and the infinities print
// as "NaN", "Infinity" and "-Infinity".
// A format it cannot read throws FormatException.
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(int64_t value, std::string_view format);
std::string FormatNumber(uint64_t value, std::string_view format);
inline std::string FormatNumber(int32_t value, std::string_view format) {
    return FormatNumber(static_cast<int64_t>(value), format);
}
inline std::string FormatNumber(uint32_t value, std::string_view format) {
    return FormatNumber(static_cast<uint64_t>(value), format);
}

// The same, appended to `out`: a caller that keeps its string keeps its
// capacity, so repeated formatting allocates nothing once it has grown.
void AppendNumber(std::string& out, double value, std::string_view format);
void AppendNumber(std::string& out, float value, std::string_view format);
void AppendNumber(std::string& out, int64_t value, std::string_view format);
void AppendNumber(std::string& out, uint64_t value, std::string_view format);

// Whole-number text: digits, with "-" when negative, no group separators.
std::string FormatInteger(int64_t value);

// The shortest decimal text that reads back as the same float ("0.56"), in
// the general layout: plain digits, or the exponent form ("1E+07", "1E-05")
// when the point would stand beyond the digits a float carries or more than
// four places left of the first digit.
std::string ShortestText(float value);
std::string ShortestText(double value);

// Invariant-culture parsing: surrounding white space, a leading sign, for
// floats a decimal point, an exponent and thousands separators. Throws
// FormatException when the text is not a number and OverflowException when
// it does not fit.
// Floats also accept "Infinity", "-Infinity" and "NaN" in any letter case; a
// finite text beyond the type's range is an overflow, one too small for it
// reads as zero.
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
int32_t ParseInt32(std::string_view text);
int64_t ParseInt64(std::string_view text);
// "true" or "false" in any letter case, with surrounding white space.
bool ParseBool(std::string_view text);

}  // namespace Platform::Text
