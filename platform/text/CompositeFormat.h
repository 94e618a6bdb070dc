#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text/FormatArgument.h"

namespace Platform::Text {

// Composite formatting, invariant culture: the text of `format` with every
// placeholder replaced by its argument.
//   {0}       argument 0
//   {1,5}     argument 1 right-aligned in 5 characters; {1,-5} left-aligned
//   {0:0.#}   argument 0 with the format part "0.#"; {0,8:N0} with both
//   {{ }}     a literal brace
// Spaces may follow the index and the width. Widths count code points of the
// UTF-8 text. A missing (null) argument renders as the empty text.
// Throws FormatException for a malformed format (a lone brace, a placeholder
// without an index, an unclosed placeholder, a brace inside a format part)
// and for a placeholder whose index is at or beyond the number of arguments.
std::string Format(std::string_view format, std::span<const FormatArgument> arguments);
std::string Format(std::string_view format, std::span<const std::string> arguments);

// The same, appended to `out`. On a failure `out` is left as it was.
void FormatTo(std::string& out, std::string_view format, std::span<const FormatArgument> arguments);
void FormatTo(std::string& out, std::string_view format, std::span<const std::string> arguments);

namespace detail {
// Strings passed to the variadic form live for the whole call, so they are
// borrowed rather than copied.
inline FormatArgument Borrow(const std::string& text) {
    return FormatArgument(std::string_view(text));
}
template <class T>
FormatArgument Borrow(const T& argument) {
    return FormatArgument(argument);
}
}  // namespace detail

// Format("{0} of {1}", done, total).
template <class... Arguments>
requires(std::is_constructible_v<FormatArgument, const Arguments&>&&...) std::string
    Format(std::string_view format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{detail::Borrow(arguments)...};
    return Format(format, std::span<const FormatArgument>(list));
}

// The number of matches of the pattern \{[^{}]*\} in `format`, taken left
// to right without overlap: every brace pair with no brace between counts
// once, so "{0}/{1}" and "{0} {0}" count 2, "{0:0.#}" counts 1 and "{{0}}"
// counts 1. An empty format counts 0.
int CountFormatArguments(std::string_view format);

}  // namespace Platform::Text
