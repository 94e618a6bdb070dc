/*
 * Writes a time span as text by a standard one-letter format or a custom pattern. AppendTimeSpan
 * splits the span once into unsigned components and chooses the path by the length of the format:
 * empty or one character goes to AppendStandard, anything longer to AppendCustom. Both build their
 * output from the same padding and fraction helpers, except for the 'c' family, which uses the
 * span's own ToString.
 */
#include "platform/text/DurationFormat.h"

#include <charconv>
#include <cstdint>

#include "platform/runtime/Exceptions.h"

namespace Platform::Text {

using Platform::Runtime::FormatException;
using Platform::Runtime::TimeSpan;

namespace {

// One second is ten million ticks, so seven digits show a fraction exactly.
constexpr int FractionDigits = 7;

// The span's components, from its magnitude in unsigned ticks so that the
// most negative span has one too.
struct Components {
    // Read only by the 'g' and 'G' formats; a custom pattern writes the magnitude without a sign.
    bool negative;
    uint64_t days;
    unsigned hours;
    unsigned minutes;
    unsigned seconds;
    unsigned fraction;  // ticks within the second, 0..9'999'999
};

Components Split(TimeSpan span) {
    int64_t ticks = span.Ticks();
    // The negation is done in unsigned arithmetic, because negating the most negative int64_t
    // would overflow. It yields 2^63 for that value.
    uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    // Each unit is divided from the full magnitude and then reduced by the next larger one. For
    // 90061 s that gives 1 day, 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 90061 % 60 = 1 second.
    return Components{ticks < 0,
                      magnitude / TimeSpan::TicksPerDay,
                      static_cast<unsigned>((magnitude / TimeSpan::TicksPerHour) % 24),
                      static_cast<unsigned>((magnitude / TimeSpan::TicksPerMinute) % 60),
                      static_cast<unsigned>((magnitude / TimeSpan::TicksPerSecond) % 60),
                      static_cast<unsigned>(magnitude % TimeSpan::TicksPerSecond)};
}

void AppendPadded(std::string& out, uint64_t value, int minimumDigits) {
    // A uint64_t has at most 20 decimal digits, so the conversion cannot run out of room. The
    // minimum only adds zeros: with 2 digits, 7 becomes "07" and 123 stays "123".
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    for (int pad = minimumDigits - static_cast<int>(end - buffer); pad > 0; --pad) out += '0';
    out.append(buffer, end);
}

// The first `digits` digits of the seven-digit fraction; without trailing
// zeros when `trim` is set.
void AppendFraction(std::string& out, unsigned fraction, int digits, bool trim) {
    char buffer[FractionDigits];
    unsigned rest = fraction;
    // Filled from the right so that leading zeros are kept: 500000 ticks become "0500000". Three
    // digits of that are "050", or "05" when trimmed.
    for (int i = FractionDigits - 1; i >= 0; --i) {
        buffer[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    // Digits beyond the request are cut, not rounded: 9999999 ticks at one digit give "9". A zero
    // fraction with trimming appends nothing.
    int length = digits;
    if (trim) {
        while (length > 0 && buffer[length - 1] == '0') --length;
    }
    out.append(buffer, static_cast<size_t>(length));
}

[[noreturn]] void ThrowBadFormat(std::string_view format) {
    throw FormatException("Duration format was invalid: \"" + std::string(format) + "\"");
}

// `at` must lie inside the format. The run includes that character, so the result is at least 1
// and the caller's loop moves on.
size_t RepeatCount(std::string_view format, size_t at) {
    size_t end = at;
    while (end < format.size() && format[end] == format[at]) ++end;
    return end - at;
}

// Each case sets `count` to the characters it consumed. For 1 h 5 min the pattern "hh\:mm" is read
// as three steps of two characters and gives "01:05".
void AppendCustom(std::string& out, const Components& parts, std::string_view format) {
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        size_t count = 1;
        switch (c) {
            case 'd':
                count = RepeatCount(format, i);
                if (count > 8) ThrowBadFormat(format);
                // The run length is only a minimum width: "dd" with 123 days writes "123".
                AppendPadded(out, parts.days, static_cast<int>(count));
                break;
            case 'h':
            case 'm':
            case 's': {
                count = RepeatCount(format, i);
                if (count > 2) ThrowBadFormat(format);
                unsigned value = c == 'h' ? parts.hours : c == 'm' ? parts.minutes : parts.seconds;
                AppendPadded(out, value, static_cast<int>(count));
                break;
            }
            case 'f':
            case 'F':
                count = RepeatCount(format, i);
                if (count > FractionDigits) ThrowBadFormat(format);
                // 'F' drops trailing zeros but not a separator written before it: "s\.FF" at
                // exactly 5 seconds gives "5.".
                AppendFraction(out, parts.fraction, static_cast<int>(count), c == 'F');
                break;
            case '\'':
            case '"': {
                // The text runs to the next quote of the same kind, so the other kind may appear
                // inside it, and a backslash there is plain text. `count` covers both quotes.
                size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) ThrowBadFormat(format);
                out.append(format.substr(i + 1, close - i - 1));
                count = close - i + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) ThrowBadFormat(format);
                out += format[i + 1];
                count = 2;
                break;
            case '%':
                // Makes a lone specifier ("%d") a custom format.
                if (i + 1 >= format.size() || format[i + 1] == '%') ThrowBadFormat(format);
                break;
            default:
                // Separators are not implied: a ':' or '.' has to be quoted or escaped, otherwise
                // it ends up here.
                ThrowBadFormat(format);
        }
        i += count;
    }
}

void AppendStandard(std::string& out, const Components& parts, char letter, TimeSpan span) {
    switch (letter) {
        case 'c':
        case 't':
        case 'T':
            // Works from the span itself rather than the components, which is why the span is
            // passed along.
            out += span.ToString();
            return;
        case 'g':
            if (parts.negative) out += '-';
            // The short form leaves out what is zero at either end. 1 day 2 h 3 min 4.5 s gives
            // "1:2:03:04.5", where 'G' gives "1:02:03:04.5000000".
            if (parts.days != 0) {
                AppendPadded(out, parts.days, 1);
                out += ':';
            }
            AppendPadded(out, parts.hours, 1);
            out += ':';
            AppendPadded(out, parts.minutes, 2);
            out += ':';
            AppendPadded(out, parts.seconds, 2);
            // Without this test a whole second would end in a bare '.', as the trimmed fraction is
            // empty.
            if (parts.fraction != 0) {
                out += '.';
                AppendFraction(out, parts.fraction, FractionDigits, true);
            }
            return;
        case 'G':
            if (parts.negative) out += '-';
            AppendPadded(out, parts.days, 1);
            out += ':';
            AppendPadded(out, parts.hours, 2);
            out += ':';
            AppendPadded(out, parts.minutes, 2);
            out += ':';
            AppendPadded(out, parts.seconds, 2);
            out += '.';
            AppendFraction(out, parts.fraction, FractionDigits, false);
            return;
        default:
            ThrowBadFormat(std::string_view(&letter, 1));
    }
}

}  // namespace

void AppendTimeSpan(std::string& out, TimeSpan span, std::string_view format) {
    Components parts = Split(span);
    if (format.empty()) {
        AppendStandard(out, parts, 'c', span);
    } else if (format.size() == 1) {
        // One character is read as a standard letter, so "d" throws while "%d" writes the days.
        AppendStandard(out, parts, format[0], span);
    } else {
        // Nothing is written unless the whole format reads.
        size_t start = out.size();
        try {
            AppendCustom(out, parts, format);
        } catch (...) {
            // AppendCustom writes as it reads, so a fault late in the pattern leaves earlier
            // output that has to be cut off again.
            out.resize(start);
            throw;
        }
    }
}

std::string FormatTimeSpan(TimeSpan span, std::string_view format) {
    std::string out;
    AppendTimeSpan(out, span, format);
    return out;
}

}  // namespace Platform::Text
