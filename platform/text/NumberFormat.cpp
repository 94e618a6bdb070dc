/*
 * Turns integers, floats and doubles into text under standard or custom format strings, and parses
 * text into numbers and bools. For output a value first becomes a Source; Append settles NaN and
 * the infinities, then chooses the standard or the custom path. Except for hexadecimal, that path
 * takes decimal Digits from the Source, rounds them and lays them out, so the layout code never
 * does binary floating-point arithmetic. The parsers share none of this: they trim the text, check
 * its syntax, and throw FormatException for malformed text or OverflowException for a number too
 * large for the type.
 */
#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/runtime/Exceptions.h"

namespace Platform::Text {

using Platform::Runtime::FormatException;
using Platform::Runtime::OverflowException;

namespace {

constexpr int FloatSignificantDigits = 7;
constexpr int DoubleSignificantDigits = 15;
constexpr int MaxPrecision = 99;
constexpr int GroupSize = 3;

// A decimal value 0.d0 d1 d2 ... x 10^scale with no trailing zero digits; no
// digits at all is zero (and then scale is 0). The sign is kept apart so a
// value that rounds to zero still knows it was negative.
struct Digits {
    // FromFloating stores the requested digits plus one cut digit, so a caller may ask for at most
    // Capacity - 1 digits.
    static constexpr int Capacity = 64;
    char digit[Capacity];
    int count = 0;
    // The decimal point stands after `scale` digits: 1234.5 is the digits 12345 with scale 4, and
    // 0.05 is the digit 5 with scale -1.
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return count == 0; }
    // Positions outside the stored digits read as '0', on both sides. The layouts rely on this for
    // trimmed trailing zeros and for the zeros between the point and the first digit.
    char At(int index) const { return index >= 0 && index < count ? digit[index] : '0'; }

    void TrimTrailingZeros() {
        while (count > 0 && digit[count - 1] == '0') --count;
        if (count == 0) scale = 0;
    }

    // Keeps the first `position` digits, rounding half away from zero on the
    // first dropped one. The digits are exact, so that digit alone decides.
    void RoundAt(int position) {
        // Here even the leading digit lies at least one place below the rounding unit's half, so
        // the result is zero. Position 0 is different, as it can still round up: 0.006 to two
        // decimals has scale -2, the 6 is dropped and the carry leaves 0.01.
        if (position < 0) {
            count = 0;
            scale = 0;
            return;
        }
        if (position >= count) return;
        int kept = position;
        // Nines in front of the cut turn into zeros, which are simply dropped. If all kept digits
        // were nines, the value becomes a single 1 one power higher: 999.6 to no decimals goes
        // from 9996 with scale 3 to 1 with scale 4, which is 1000.
        if (digit[position] >= '5') {
            while (kept > 0 && digit[kept - 1] == '9') --kept;
            if (kept > 0) {
                ++digit[kept - 1];
            } else {
                digit[0] = '1';
                kept = 1;
                ++scale;
            }
        }
        count = kept;
        TrimTrailingZeros();
    }
};

Digits FromUnsigned(uint64_t magnitude, bool negative) {
    Digits digits;
    digits.negative = negative;
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    (void)error;
    digits.count = static_cast<int>(end - buffer);
    // The scale must be taken before trimming: 1200 has scale 4 and then keeps only the digits 12.
    // Zero arrives as one '0' digit, which the trim removes, leaving the canonical empty form.
    digits.scale = digits.count;
    std::memcpy(digits.digit, buffer, static_cast<size_t>(digits.count));
    digits.TrimTrailingZeros();
    return digits;
}

// Reads "d.dddde+XX" (the scientific form of std::to_chars) into digits.
void ReadScientific(const char* begin, const char* end, Digits& digits, int limit) {
    const char* exponentMark = std::find(begin, end, 'e');
    int exponent = 0;
    // std::from_chars accepts a minus sign but no plus sign, so a '+' is stepped over first.
    std::from_chars(exponentMark + 1 + (exponentMark[1] == '+' ? 1 : 0), end, exponent);
    digits.count = 0;
    for (const char* p = begin; p < exponentMark && digits.count < limit; ++p) {
        if (*p != '.') digits.digit[digits.count++] = *p;
    }
    // The text has its point after the first digit while Digits has it before, hence the one extra
    // power of ten.
    digits.scale = exponent + 1;
}

// The value rounded half away from zero to `significant` digits. That needs
// the true digit one past the cut, and std::to_chars rounds. A pass with
// twenty spare digits gives it unless the spare digits came out all zero: a
// carry may then have run through them, and the cut digit c stands for c or
// for c - 1 followed by nines. Both round the same way unless c is 5; then
// the value is compared with the midpoint, and only a value that is the
// double nearest to the midpoint needs its exact expansion (every double has
// one within 767 digits).
Digits FromFloating(double value, int significant) {
    Digits digits;
    digits.negative = std::signbit(value);
    // Zero has no leading digit to scale from, so it returns with no digits but keeps its sign.
    if (value == 0) return digits;
    double magnitude = std::fabs(value);
    constexpr int Spare = 20;
    char buffer[800];
    // The precision counts digits after the point, so this prints significant + 20 digits in all.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                significant + Spare - 1);
    // Digit k of the scientific text stands at buffer[0] for k = 0 and at
    // buffer[k + 1] after that.
    auto digitAt = [&](int k) { return buffer[k == 0 ? 0 : k + 1]; };
    bool spareAllZero = true;
    for (int k = significant + 1; k < significant + Spare; ++k) {
        if (digitAt(k) != '0') {
            spareAllZero = false;
            break;
        }
    }
    char cutDigit = digitAt(significant);
    if (spareAllZero && cutDigit == '5') {
        // The midpoint is the text up to and including the cut digit.
        char midpoint[96];
        // Copies the kept digits, the cut digit and the point, which makes significant + 2
        // characters. The exponent is added behind them so that the midpoint can be read back as a
        // double.
        char* end = std::copy(buffer, buffer + significant + 2, midpoint);
        end = std::copy(std::find(buffer, result.ptr, 'e'), result.ptr, end);
        double nearest = 0;
        std::from_chars(midpoint, end, nearest);
        if (magnitude < nearest) {
            cutDigit = '4';
        } else if (magnitude == nearest) {
            // The value and the midpoint share the same double, so only the full expansion tells
            // whether the value lies just below the midpoint. The buffer holds 770 decimals plus
            // the leading digit, point and exponent, and digitAt then reads the new text.
            result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 770);
            cutDigit = digitAt(significant);
        }
    }
    ReadScientific(buffer, result.ptr, digits, significant);
    // Append the cut digit so RoundAt sees it.
    digits.digit[digits.count++] = cutDigit;
    digits.RoundAt(significant);
    return digits;
}

template <class T>
Digits FromShortest(T value) {
    // The result depends on T: std::to_chars writes the fewest digits that read back as the same
    // value of that type. For 0.1f that is the single digit 1, while the same value widened to
    // double would need many more.
    Digits digits;
    digits.negative = std::signbit(value);
    if (value == 0) return digits;
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    ReadScientific(buffer, result.ptr, digits, Digits::Capacity);
    digits.TrimTrailingZeros();
    return digits;
}

// What a number is before its digits are taken, so each format can take the
// digits it needs (shortest, significant, or all of an integer's).
struct Source {
    enum class Kind { Integer, Float, Double } kind;
    // Holds floats as well as doubles; widening a float is exact, so no digits are lost here.
    double floating = 0;
    uint64_t magnitude = 0;
    bool negative = false;

    bool IsInteger() const { return kind == Kind::Integer; }

    // Limits a float to 7 and a double to 15 digits before the format rounds again, so the noise
    // of the binary value does not show: 0.1f under "F10" gives 0.1000000000. Integers keep all
    // their digits.
    Digits Significant() const {
        switch (kind) {
            case Kind::Integer:
                return FromUnsigned(magnitude, negative);
            case Kind::Float:
                return FromFloating(floating, FloatSignificantDigits);
            case Kind::Double:
                break;
        }
        return FromFloating(floating, DoubleSignificantDigits);
    }

    Digits WithSignificant(int significant) const {
        if (kind == Kind::Integer) {
            Digits digits = FromUnsigned(magnitude, negative);
            digits.RoundAt(significant);
            return digits;
        }
        // A precision can be as high as 99, which would overrun the digit array, so it is capped
        // to leave room for the cut digit.
        return FromFloating(floating, std::min(significant, Digits::Capacity - 1));
    }

    Digits Shortest() const {
        switch (kind) {
            case Kind::Integer:
                return FromUnsigned(magnitude, negative);
            case Kind::Float:
                // The cast back to float selects the float overload and with it the float's own
                // shortest digits.
                return FromShortest(static_cast<float>(floating));
            case Kind::Double:
                break;
        }
        return FromShortest(floating);
    }

    int GeneralPrecision() const {
        // Twenty is the length of the largest uint64_t, so an integer without a precision stays
        // out of exponent form.
        return kind == Kind::Float ? FloatSignificantDigits : kind == Kind::Double ? DoubleSignificantDigits : 20;
    }
};

[[noreturn]] void ThrowBadFormat(std::string_view format) {
    throw FormatException("Format specifier was invalid: \"" + std::string(format) + "\"");
}

void AppendMinusUnlessZero(std::string& out, const Digits& digits) {
    // Callers round before they call this, so a value that rounds away loses its sign: -0.001
    // under "F2" prints 0.00.
    if (digits.negative && !digits.IsZero()) out += '-';
}

// The integer part, with group separators when asked; "0" when below one.
void AppendIntegerPart(std::string& out, const Digits& digits, bool grouped) {
    if (digits.scale <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < digits.scale; ++i) {
        out += digits.At(i);
        int remaining = digits.scale - 1 - i;
        // The separator depends on how many integer digits are still to come: 1234567 gets one
        // after the 1 (six left) and one after the 4 (three left).
        if (grouped && remaining > 0 && remaining % GroupSize == 0) out += ',';
    }
}

void AppendFraction(std::string& out, const Digits& digits, int decimals) {
    if (decimals <= 0) return;
    out += '.';
    // The first decimal has index `scale`, which may be negative. For 0.05 the indexes run from
    // -1, giving the padding 0 and then the 5.
    for (int i = 0; i < decimals; ++i) out += digits.At(digits.scale + i);
}

void AppendExponent(std::string& out, int exponent, char mark, int minimumDigits, bool positiveSign) {
    out += mark;
    if (exponent < 0) {
        out += '-';
    } else if (positiveSign) {
        out += '+';
    }
    char buffer[16];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, exponent < 0 ? -exponent : exponent).ptr;
    for (int pad = minimumDigits - static_cast<int>(end - buffer); pad > 0; --pad) out += '0';
    out.append(buffer, end);
}

void AppendFixed(std::string& out, Digits digits, int decimals, bool grouped) {
    // Digits come by value because they are rounded here. Rounding has to precede the sign and the
    // grouping, since a carry can add an integer digit: 999.995 under "N2" becomes 1,000.00.
    digits.RoundAt(digits.scale + decimals);
    AppendMinusUnlessZero(out, digits);
    AppendIntegerPart(out, digits, grouped);
    AppendFraction(out, digits, decimals);
}

void AppendScientific(std::string& out, Digits digits, int decimals, char mark) {
    // One digit stands before the point, so `decimals` places after it need decimals + 1
    // significant digits.
    digits.RoundAt(decimals + 1);
    AppendMinusUnlessZero(out, digits);
    out += digits.At(0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += digits.At(i);
    }
    // Zero has scale 0, which would otherwise print as exponent -1.
    AppendExponent(out, digits.IsZero() ? 0 : digits.scale - 1, mark, 3, true);
}

// The general layout: plain digits unless the point would stand beyond
// `maxDigits` or more than three zeros would follow it.
void AppendGeneral(std::string& out, const Digits& digits, int maxDigits, char mark) {
    AppendMinusUnlessZero(out, digits);
    if (digits.IsZero()) {
        out += '0';
        return;
    }
    // 0.0001 has scale -3 and is written plainly, while 0.00001 has scale -4 and becomes 1E-05.
    if (digits.scale > maxDigits || digits.scale < -3) {
        out += digits.digit[0];
        if (digits.count > 1) {
            out += '.';
            out.append(digits.digit + 1, static_cast<size_t>(digits.count - 1));
        }
        AppendExponent(out, digits.scale - 1, mark, 2, true);
        return;
    }
    AppendIntegerPart(out, digits, false);
    // More digits than integer places means that some belong after the point. With a negative
    // scale the missing zeros are written first: 0.05 has scale -1, so one zero precedes the 5.
    if (digits.count > digits.scale) {
        out += '.';
        for (int i = std::min(digits.scale, 0); i < 0; ++i) out += '0';
        out.append(digits.digit + std::max(digits.scale, 0),
                   static_cast<size_t>(digits.count - std::max(digits.scale, 0)));
    }
}

void AppendHex(std::string& out, const Source& source, int minimumDigits, bool upper) {
    // Negative numbers are shown as 64-bit two's complement, so -1 prints as sixteen F digits. A
    // precision of -1 adds no padding below.
    uint64_t bits = source.negative ? 0 - source.magnitude : source.magnitude;
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, bits, 16).ptr;
    for (int pad = minimumDigits - static_cast<int>(end - buffer); pad > 0; --pad) out += '0';
    for (char* p = buffer; p < end; ++p) out += upper ? static_cast<char>(std::toupper(*p)) : *p;
}

// A standard format is one letter and at most two digits of precision; -1
// when the format is not of that shape (then it is a custom one).
bool ReadStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty()) {
        letter = 'G';
        precision = -1;
        return true;
    }
    char first = format[0];
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return false;
    std::string_view rest = format.substr(1);
    // "F2" passes as letter F with precision 2, whereas "F2x" and "0.00" return false and are
    // treated as custom formats.
    if (!std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    letter = first;
    precision = -1;
    if (!rest.empty()) {
        // A letter followed by three or more digits still has the standard shape, so it throws
        // instead of falling through to the custom path.
        if (rest.size() > 2) ThrowBadFormat(format);
        std::from_chars(rest.data(), rest.data() + rest.size(), precision);
    }
    return true;
}

void AppendStandard(std::string& out, const Source& source, char letter, int precision, std::string_view format) {
    bool upper = letter >= 'A' && letter <= 'Z';
    char mark = upper ? 'E' : 'e';
    switch (upper ? letter : static_cast<char>(letter - 'a' + 'A')) {
        case 'N':
            AppendFixed(out, source.Significant(), precision < 0 ? 2 : precision, true);
            return;
        case 'F':
            AppendFixed(out, source.Significant(), precision < 0 ? 2 : precision, false);
            return;
        case 'P': {
            Digits digits = source.Significant();
            // Multiplies by 100 by moving the point, which keeps the digits exact: 0.1234 becomes
            // 12.34 %. Zero is left alone to keep its scale at 0.
            if (!digits.IsZero()) digits.scale += 2;
            AppendFixed(out, digits, precision < 0 ? 2 : precision, true);
            out += " %";
            return;
        }
        case 'E':
            AppendScientific(out, source.Significant(), precision < 0 ? 6 : precision, mark);
            return;
        case 'R':
        case 'G':
            if (precision <= 0 || letter == 'R' || letter == 'r') {
                Digits digits = source.Shortest();
                // The shortest form of a double can have up to 17 digits, more than the usual 15,
                // so the limit grows with the digit count and such a number is not pushed into
                // exponent form. A short one like 1e15 has scale 16 and prints as 1E+15.
                AppendGeneral(out, digits, std::max(digits.count, source.GeneralPrecision()), mark);
            } else {
                // The precision serves both as digit count and as limit for plain notation: 1234
                // under "G3" has scale 4 and becomes 1.23E+03.
                AppendGeneral(out, source.WithSignificant(precision), precision, mark);
            }
            return;
        case 'D':
            if (!source.IsInteger()) ThrowBadFormat(format);
            {
                Digits digits = FromUnsigned(source.magnitude, source.negative);
                AppendMinusUnlessZero(out, digits);
                // Zero has scale 0 yet prints one '0', so it counts as one digit here. 42 under
                // "D5" gets three zeros in front.
                for (int pad = precision - std::max(digits.scale, 1); pad > 0; --pad) out += '0';
                AppendIntegerPart(out, digits, false);
            }
            return;
        case 'X':
            if (!source.IsInteger()) ThrowBadFormat(format);
            AppendHex(out, source, precision, upper);
            return;
        default:
            ThrowBadFormat(format);
    }
}

// Finds the start of section `section` (0 positive, 1 negative, 2 zero); a
// missing or empty section falls back to the first.
size_t FindSection(std::string_view format, int section) {
    // Returns the index of the section's first character. For "0;(0)" the negative section starts
    // at 2, and the zero section, being absent, gives 0. Quoted and escaped semicolons are
    // skipped. AppendCustom also uses a result of 0 to decide whether it must write the minus sign
    // itself.
    if (section == 0) return 0;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i++];
        switch (c) {
            case '\'':
            case '"':
                while (i < format.size() && format[i++] != c) {
                }
                break;
            case '\\':
                if (i < format.size()) ++i;
                break;
            case ';':
                if (--section != 0) break;
                if (i < format.size() && format[i] != ';') return i;
                return 0;
            default:
                break;
        }
    }
    return 0;
}

struct SectionLayout {
    int digitCount = 0;         // placeholders '0' and '#'
    int decimalPos = -1;        // placeholders before the point
    int firstZero = INT32_MAX;  // index of the first '0' placeholder
    int lastZero = 0;           // one past the last '0' placeholder
    bool scientific = false;
    bool grouped = false;
    int scaleAdjust = 0;  // powers of ten from '%' and from scaling commas
};

bool ExponentFollows(std::string_view format, size_t i) {
    // Expects `i` just past the letter: an exponent is a '0' or a sign followed by a '0', and any
    // other e is literal text.
    return (i < format.size() && format[i] == '0') ||
           (i + 1 < format.size() && (format[i] == '+' || format[i] == '-') && format[i + 1] == '0');
}

SectionLayout ScanSection(std::string_view format, size_t start) {
    // A first pass that only measures the section. Its handling of quotes, escapes and exponents
    // has to match the writing loop in AppendCustom, or the placeholder counts would not fit what
    // is written.
    SectionLayout layout;
    int thousandPos = -1;
    int thousandCount = 0;
    size_t i = start;
    while (i < format.size() && format[i] != ';') {
        char c = format[i++];
        switch (c) {
            case '#':
                ++layout.digitCount;
                break;
            case '0':
                if (layout.firstZero == INT32_MAX) layout.firstZero = layout.digitCount;
                ++layout.digitCount;
                layout.lastZero = layout.digitCount;
                break;
            case '.':
                if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
                break;
            case ',':
                // A comma has meaning only after a placeholder and before the point. Adjacent
                // commas are counted together; a later comma at another position proves that the
                // earlier ones stood between digits, which means grouping.
                if (layout.digitCount > 0 && layout.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == layout.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        layout.grouped = true;
                    }
                    thousandPos = layout.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                layout.scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (i < format.size() && format[i++] != c) {
                }
                break;
            case '\\':
                if (i < format.size()) ++i;
                break;
            case 'E':
            case 'e':
                if (ExponentFollows(format, i)) {
                    // The first step passes the sign or the first zero, which ExponentFollows has
                    // already checked.
                    while (++i < format.size() && format[i] == '0') {
                    }
                    layout.scientific = true;
                }
                break;
            default:
                break;
        }
    }
    if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
    if (thousandPos >= 0) {
        // Commas right before the point each divide by 1000, so "0,," shows 1234567 as 1. In
        // "#,##0" the comma stands at 1 and the point at 4, so it asks for grouping instead.
        if (thousandPos == layout.decimalPos) {
            layout.scaleAdjust -= thousandCount * 3;
        } else {
            layout.grouped = true;
        }
    }
    return layout;
}

void AppendCustom(std::string& out, const Source& source, std::string_view format) {
    Digits digits = source.Significant();
    size_t section = FindSection(format, digits.IsZero() ? 2 : digits.negative ? 1 : 0);
    SectionLayout layout;
    // Rounding can turn a nonzero value into zero, and the zero section then applies with its own
    // layout, so it is scanned anew. Under "0.00;-0.00;nil" the value 0.001 prints nil. The second
    // round stops at the zero test, so the loop runs at most twice.
    while (true) {
        layout = ScanSection(format, section);
        if (digits.IsZero()) break;
        digits.scale += layout.scaleAdjust;
        // A scientific layout uses every placeholder as a significant digit; otherwise only the
        // placeholders after the point set how many decimals are kept.
        digits.RoundAt(layout.scientific ? layout.digitCount : digits.scale + layout.digitCount - layout.decimalPos);
        if (!digits.IsZero()) break;
        size_t zeroSection = FindSection(format, 2);
        if (zeroSection == section) break;
        section = zeroSection;
    }

    const int decimalPos = layout.decimalPos;
    // Both bounds become distances from the point, positive to its left and negative to its right.
    // For "0.0#" they are 1 and -1, so 5 prints as 5.0: the first decimal is forced and the second
    // is not.
    const int firstZero = layout.firstZero < decimalPos ? decimalPos - layout.firstZero : 0;
    const int lastZero = layout.lastZero > decimalPos ? decimalPos - layout.lastZero : 0;
    bool scientific = layout.scientific;
    int digPos = scientific ? decimalPos : std::max(digits.scale, decimalPos);
    // `digPos` is the number of integer places still to come and goes negative after the point.
    // `adjust` is how many integer digits the value has beyond the placeholders, or lacks when
    // negative: 12345 under "0" gives 4, and 7 under "000" gives -2.
    int adjust = scientific ? 0 : digits.scale - decimalPos;

    // Digit positions (counted from the point) after which a group separator
    // follows, for all digits the integer part will show.
    int groupsLeft = 0;
    if (layout.grouped) {
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        // Unfilled '#' places do not count, but places forced by a '0' do. Under "#,##0" the
        // number 12 shows two digits and needs no separator, while 1234567 shows seven and needs
        // two.
        int shown = std::max(firstZero, totalDigits);
        groupsLeft = shown > 0 ? (shown - 1) / GroupSize : 0;
    }
    auto appendDigit = [&](char c) {
        out += c;
        // Reads `digPos` as the place of the digit just written, so callers must decrement it only
        // after this call.
        if (groupsLeft > 0 && digPos > 1 && digPos - 1 == groupsLeft * GroupSize) {
            out += ',';
            --groupsLeft;
        }
    };

    // Only the first section gets an automatic sign. A negative section of its own writes what it
    // wants: -5 under "0.0;(0.0)" prints (5.0).
    if (section == 0 && digits.negative && !digits.IsZero()) out += '-';

    int cur = 0;
    bool decimalWritten = false;
    size_t i = section;
    while (i < format.size() && format[i] != ';') {
        char c = format[i++];
        // The point also triggers this, so a format without integer placeholders still shows the
        // integer part: 12.5 under ".00" prints 12.50.
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            // More integer digits than placeholders: all the extra ones go
            // where the first placeholder stands.
            while (adjust > 0) {
                // Trailing zeros are not stored, so 1200 runs out after two digits and the rest
                // are supplied here.
                appendDigit(cur < digits.count ? digits.digit[cur++] : '0');
                --digPos;
                --adjust;
            }
        }
        switch (c) {
            case '#':
            case '0': {
                // The null character means that this place stays empty. '#' and '0' need no
                // separate treatment because the two bounds decide: under "0##" the number 5
                // prints 005.
                char shown = 0;
                if (adjust < 0) {
                    ++adjust;
                    shown = digPos <= firstZero ? '0' : 0;
                } else {
                    shown = cur < digits.count ? digits.digit[cur++] : digPos > lastZero ? '0' : 0;
                }
                if (shown != 0) appendDigit(shown);
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point appears only when a decimal is forced or a digit remains for one, so 5
                // under "0.##" prints as 5 without a trailing point.
                if (lastZero < 0 || (decimalPos < layout.digitCount && cur < digits.count)) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (i < format.size() && format[i] != c) out += format[i++];
                if (i < format.size()) ++i;
                break;
            case '\\':
                if (i < format.size()) out += format[i++];
                break;
            case 'E':
            case 'e': {
                if (!scientific || !ExponentFollows(format, i)) {
                    out += c;
                    // An exponent mark after the first one is copied as it stands.
                    if (!scientific && i < format.size()) {
                        if (format[i] == '+' || format[i] == '-') out += format[i++];
                        while (i < format.size() && format[i] == '0') out += format[i++];
                    }
                    break;
                }
                bool positiveSign = format[i] == '+';
                // A leading zero counts towards the width at once, a sign does not; the loop then
                // steps past either.
                int minimumDigits = format[i] == '0' ? 1 : 0;
                while (++i < format.size() && format[i] == '0') ++minimumDigits;
                minimumDigits = std::min(minimumDigits, 10);
                // The placeholders before the point take up that many powers of ten: 1234 under
                // "0.00E+00" has scale 4 and one such placeholder, giving 1.23E+03.
                int exponent = digits.IsZero() ? 0 : digits.scale - decimalPos;
                AppendExponent(out, exponent, c, minimumDigits, positiveSign);
                scientific = false;
                break;
            }
            default:
                out += c;
                break;
        }
    }
}

void AppendSpecial(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
    } else {
        out += value < 0 ? "-Infinity" : "Infinity";
    }
}

void Append(std::string& out, const Source& source, std::string_view format) {
    // Checked before the format is read, so NaN and the infinities ignore it, even one that would
    // throw for a finite number.
    if (!source.IsInteger() && !std::isfinite(source.floating)) {
        AppendSpecial(out, source.floating);
        return;
    }
    char letter = 0;
    int precision = -1;
    if (ReadStandard(format, letter, precision)) {
        if (precision > MaxPrecision) ThrowBadFormat(format);
        AppendStandard(out, source, letter, precision, format);
    } else {
        AppendCustom(out, source, format);
    }
}

Source FromValue(double value) {
    return Source{Source::Kind::Double, value, 0, std::signbit(value)};
}
Source FromValue(float value) {
    return Source{Source::Kind::Float, value, 0, std::signbit(value)};
}
Source FromValue(int64_t value) {
    // The conversion to unsigned comes before the negation because the smallest int64_t has no
    // positive counterpart; this way it yields 2^63.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return Source{Source::Kind::Integer, 0, magnitude, value < 0};
}
Source FromValue(uint64_t value) {
    return Source{Source::Kind::Integer, 0, value, false};
}

// ---- Parsing ----

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, so bytes above 127
               // must be made unsigned first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    throw FormatException("The text \"" + std::string(text) + "\" is not a number.");
}

[[noreturn]] void ThrowOutOfRange(std::string_view text, const char* type) {
    throw OverflowException("The number \"" + std::string(text) + "\" is too large or too small for " + type + ".");
}

template <class T>
T ParseFloating(std::string_view text, const char* type) {
    std::string_view trimmed = Trim(text);
    std::string_view body = trimmed;
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (EqualsIgnoreCase(body, "Infinity")) {
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    }
    if (EqualsIgnoreCase(body, "NaN")) return std::numeric_limits<T>::quiet_NaN();

    // Rebuild the number without group separators and with a bounded
    // exponent, for the standard reader.
    std::string clean;
    clean.reserve(body.size() + 8);
    // Only a minus is carried over, since std::from_chars rejects a leading plus.
    if (negative) clean += '-';
    size_t i = 0;
    int integerDigits = 0;
    int fractionDigits = 0;
    // Serves only to tell overflow from underflow later: "1234" gives 4 and "0.05" gives -1.
    int significantScale = 0;  // the power of ten of the first nonzero digit, plus one
    bool seenNonZero = false;
    for (; i < body.size(); ++i) {
        char c = body[i];
        if (c >= '0' && c <= '9') {
            clean += c;
            ++integerDigits;
            if (c != '0' || seenNonZero) {
                seenNonZero = true;
                ++significantScale;
            }
        } else if (c == ',' && integerDigits > 0) {
            // Separators are dropped wherever they follow an integer digit, without a check of the
            // group length, so "1,2,3" reads as 123.
            continue;
        } else {
            break;
        }
    }
    if (i < body.size() && body[i] == '.') {
        clean += '.';
        for (++i; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i) {
            clean += body[i];
            ++fractionDigits;
            if (!seenNonZero) {
                if (body[i] != '0') {
                    seenNonZero = true;
                } else {
                    --significantScale;
                }
            }
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, a lone "." does not.
    if (integerDigits + fractionDigits == 0) ThrowNotANumber(text);
    long long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        size_t j = i + 1;
        bool exponentNegative = false;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) exponentNegative = body[j++] == '-';
        size_t digitsStart = j;
        for (; j < body.size() && body[j] >= '0' && body[j] <= '9'; ++j) {
            // Further digits are checked but no longer added once the exponent reaches 100,000, so
            // a long exponent cannot overflow the counter.
            if (exponent < 100'000) exponent = exponent * 10 + (body[j] - '0');
        }
        if (j == digitsStart) ThrowNotANumber(text);
        if (exponentNegative) exponent = -exponent;
        i = j;
    }
    if (i != body.size()) ThrowNotANumber(text);
    if (exponent != 0) {
        clean += 'e';
        clean += std::to_string(exponent);
    }

    T value{};
    auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (error == std::errc::result_out_of_range) {
        // std::from_chars reports the same error for too large and too small. "1e400" gives 1 +
        // 400, which is positive and throws; "1e-400" gives -399 and becomes zero.
        if (seenNonZero && significantScale + exponent > 0) ThrowOutOfRange(text, type);
        // Too small for the type: the nearest value is a zero of its sign.
        return negative ? -T(0) : T(0);
    }
    if (error != std::errc() || end != clean.data() + clean.size()) ThrowNotANumber(text);
    if (std::isinf(value)) ThrowOutOfRange(text, type);
    return value;
}

template <class T>
T ParseInteger(std::string_view text, const char* type) {
    std::string_view body = Trim(text);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.empty() || !std::all_of(body.begin(), body.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        ThrowNotANumber(text);
    }
    using Unsigned = std::make_unsigned_t<T>;
    // The negative range reaches one further: for int32_t the limit is 2147483648 with a minus and
    // 2147483647 without.
    const Unsigned limit = negative ? static_cast<Unsigned>(std::numeric_limits<T>::max()) + 1
                                    : static_cast<Unsigned>(std::numeric_limits<T>::max());
    Unsigned magnitude = 0;
    for (char c : body) {
        Unsigned digit = static_cast<Unsigned>(c - '0');
        // Tests before multiplying, so the magnitude itself never wraps. For a positive int32_t at
        // 214748364, a next digit 7 still fits, while 8 lowers the bound to 214748363 and throws.
        if (magnitude > (limit - digit) / 10) ThrowOutOfRange(text, type);
        magnitude = magnitude * 10 + digit;
    }
    // Negating while still unsigned lets the smallest value of T through without signed overflow.
    return negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
}

}  // namespace

void AppendNumber(std::string& out, double value, std::string_view format) {
    Append(out, FromValue(value), format);
}
void AppendNumber(std::string& out, float value, std::string_view format) {
    Append(out, FromValue(value), format);
}
void AppendNumber(std::string& out, int64_t value, std::string_view format) {
    Append(out, FromValue(value), format);
}
void AppendNumber(std::string& out, uint64_t value, std::string_view format) {
    Append(out, FromValue(value), format);
}

std::string FormatNumber(double value, std::string_view format) {
    std::string out;
    AppendNumber(out, value, format);
    return out;
}

std::string FormatNumber(float value, std::string_view format) {
    std::string out;
    AppendNumber(out, value, format);
    return out;
}

std::string FormatNumber(int64_t value, std::string_view format) {
    std::string out;
    AppendNumber(out, value, format);
    return out;
}

std::string FormatNumber(uint64_t value, std::string_view format) {
    std::string out;
    AppendNumber(out, value, format);
    return out;
}

std::string FormatInteger(int64_t value) {
    // The longest int64_t text takes 20 characters with its sign, so the conversion cannot run out
    // of room and its error code is not needed.
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string ShortestText(float value) {
    // "R" selects the shortest digits that read back as the same float; negative zero prints as
    // plain 0.
    return FormatNumber(value, "R");
}
std::string ShortestText(double value) {
    return FormatNumber(value, "R");
}

float ParseFloat(std::string_view text) {
    return ParseFloating<float>(text, "a float");
}
double ParseDouble(std::string_view text) {
    return ParseFloating<double>(text, "a double");
}
int32_t ParseInt32(std::string_view text) {
    return ParseInteger<int32_t>(text, "an Int32");
}
int64_t ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text, "an Int64");
}

bool ParseBool(std::string_view text) {
    std::string_view body = Trim(text);
    // Surrounding white space and letter case are ignored, but numbers such as "1" are rejected.
    if (EqualsIgnoreCase(body, "true")) return true;
    if (EqualsIgnoreCase(body, "false")) return false;
    throw FormatException("The text \"" + std::string(text) + "\" is not a valid Boolean.");
}

}  // namespace Platform::Text
