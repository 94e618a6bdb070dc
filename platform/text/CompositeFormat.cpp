/*
 * Expands composite format strings into UTF-8 text. FormatWith copies literal text and doubled
 * braces, and hands each placeholder to AppendPlaceholder, which parses it, lets the argument
 * append itself and then pads the result in place. The public overloads differ only in how they
 * supply an argument for an index. CountFormatArguments stands apart: it pairs braces without
 * parsing what is between them.
 */
#include "platform/text/CompositeFormat.h"

#include "platform/runtime/Exceptions.h"

namespace Platform::Text {

using Platform::Runtime::FormatException;

namespace {

// Indices and widths above this are typing errors, not requests for a
// million-character text.
constexpr int Limit = 1'000'000;

// The position is a zero-based byte offset into the format, not a character count.
[[noreturn]] void ThrowMalformed(std::string_view format, size_t position) {
    throw FormatException("The format \"" + std::string(format) + "\" is malformed at position " +
                          std::to_string(position) + ".");
}

[[noreturn]] void ThrowMissingArgument(std::string_view format, int index, size_t count) {
    throw FormatException("The format \"" + std::string(format) + "\" uses argument " + std::to_string(index) +
                          " but " + std::to_string(count) + (count == 1 ? " argument was" : " arguments were") +
                          " given.");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as
// é counts as 1.
size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Reads the placeholder that starts after the '{' at `position`, appends the
// argument and returns the position after its '}'. `argumentAt(index)`
// returns the argument or throws.
template <class ArgumentAt>
size_t AppendPlaceholder(std::string& out, std::string_view format, size_t position, size_t argumentCount,
                         const ArgumentAt& argumentAt) {
    const size_t length = format.size();
    size_t i = position;
    auto readNumber = [&]() {
        // At least one digit is required, so "{}", "{-1}" and "{0,}" are all malformed.
        if (i >= length || !IsDigit(format[i])) ThrowMalformed(format, i);
        int number = 0;
        while (i < length && IsDigit(format[i])) {
            number = number * 10 + (format[i++] - '0');
            // Checked after each digit, which keeps the int from overflowing: the largest value
            // reached is 999999 * 10 + 9. The highest number accepted is 999999.
            if (number >= Limit) ThrowMalformed(format, i);
        }
        return number;
    };
    auto skipSpaces = [&]() {
        while (i < length && format[i] == ' ') ++i;
    };

    int index = readNumber();
    skipSpaces();
    int width = 0;
    bool leftAligned = false;
    if (i < length && format[i] == ',') {
        ++i;
        skipSpaces();
        // The minus must touch its digits: "{0,-5}" reads, while "{0,- 5}" is malformed.
        if (i < length && format[i] == '-') {
            leftAligned = true;
            ++i;
        }
        width = readNumber();
        skipSpaces();
    }
    std::string_view itemFormat;
    if (i < length && format[i] == ':') {
        // The format part is taken verbatim up to the first '}', including spaces. Braces cannot
        // be escaped inside it.
        size_t start = ++i;
        while (i < length && format[i] != '}') {
            if (format[i] == '{') ThrowMalformed(format, i);
            ++i;
        }
        itemFormat = format.substr(start, i - start);
    }
    // Catches both the end of the text and stray characters, as in "{0 x}".
    if (i >= length || format[i] != '}') ThrowMalformed(format, i);
    // Checked once the whole placeholder has been read, so with no arguments "{0" is reported as
    // malformed and "{0}" as a missing argument.
    if (static_cast<size_t>(index) >= argumentCount) ThrowMissingArgument(format, index, argumentCount);

    // The argument writes straight into `out`, and its width is measured afterwards. For "{0,5}"
    // and the text "42" three spaces are inserted at `start`; for "{0,-5}" they go at the end.
    // Text wider than the width is kept whole.
    size_t start = out.size();
    argumentAt(static_cast<size_t>(index)).AppendTo(out, itemFormat);
    size_t shown = CodePoints(std::string_view(out).substr(start));
    if (shown < static_cast<size_t>(width)) {
        size_t pad = static_cast<size_t>(width) - shown;
        if (leftAligned) {
            out.append(pad, ' ');
        } else {
            out.insert(start, pad, ' ');
        }
    }
    return i + 1;
}

template <class ArgumentAt>
void FormatWith(std::string& out, std::string_view format, size_t argumentCount, const ArgumentAt& argumentAt) {
    // Remembers the length on entry, so that a failure at any point, including one thrown by an
    // argument, removes only what this call appended.
    const size_t restore = out.size();
    try {
        size_t i = 0;
        const size_t length = format.size();
        while (i < length) {
            size_t brace = format.find_first_of("{}", i);
            if (brace == std::string_view::npos) {
                out.append(format.substr(i));
                break;
            }
            out.append(format.substr(i, brace - i));
            char c = format[brace];
            // The doubled brace is tested before a placeholder is considered. In "{{0}}" the first
            // pair gives '{', the 0 is plain text and the last pair gives '}', so the output is
            // "{0}".
            if (brace + 1 < length && format[brace + 1] == c) {
                out += c;
                i = brace + 2;
            } else if (c == '}') {
                ThrowMalformed(format, brace);
            } else {
                i = AppendPlaceholder(out, format, brace + 1, argumentCount, argumentAt);
            }
        }
    } catch (...) {
        out.resize(restore);
        throw;
    }
}

}  // namespace

void FormatTo(std::string& out, std::string_view format, std::span<const FormatArgument> arguments) {
    // The explicit return type makes the lambda return a reference; without it each argument would
    // be copied.
    FormatWith(out, format, arguments.size(), [&](size_t index) -> const FormatArgument& { return arguments[index]; });
}

void FormatTo(std::string& out, std::string_view format, std::span<const std::string> arguments) {
    // Each string is wrapped only when its placeholder is reached, and the temporary lasts until
    // its text has been appended.
    FormatWith(out, format, arguments.size(),
               [&](size_t index) { return FormatArgument(std::string_view(arguments[index])); });
}

std::string Format(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string out;
    FormatTo(out, format, arguments);
    return out;
}

std::string Format(std::string_view format, std::span<const std::string> arguments) {
    std::string out;
    FormatTo(out, format, arguments);
    return out;
}

// Nothing is validated, so "{x}" counts 1 although FormatTo rejects it. The result is a number of
// brace pairs, not the highest index plus one.
int CountFormatArguments(std::string_view format) {
    int count = 0;
    size_t i = format.find('{');
    while (i != std::string_view::npos) {
        size_t next = format.find_first_of("{}", i + 1);
        // No brace follows, so the open one stays unmatched and is not counted.
        if (next == std::string_view::npos) break;
        if (format[next] == '}') {
            ++count;
            i = format.find('{', next + 1);
        } else {
            // Another '{' before any '}': no match can start at i, the
            // search resumes at the inner brace.
            i = next;
        }
    }
    return count;
}

}  // namespace Platform::Text
