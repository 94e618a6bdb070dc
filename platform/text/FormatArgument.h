#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/TimeSpan.h"

namespace Platform::Text {

// One argument of a composite format: nothing (renders as the empty text),
// a text, a bool ("True"/"False"), an integer, a float, a double or a
// duration. Numbers and durations take the placeholder's format part; texts
// and bools ignore it.
//
// A text given as a view or a C string is borrowed and must outlive the
// argument; a std::string is copied into it. To keep a stored string
// borrowed, pass it as a std::string_view.
class FormatArgument {
public:
    FormatArgument() = default;
    FormatArgument(std::nullptr_t) {}
    FormatArgument(const char* text) {
        if (text != nullptr) value = std::string_view(text);
    }
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(char character) : value(std::string(1, character)) {}
    FormatArgument(bool flag) : value(flag) {}
    template <std::signed_integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>) FormatArgument(T number)
        : value(static_cast<int64_t>(number)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>) FormatArgument(T number)
        : value(static_cast<uint64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(Platform::Runtime::TimeSpan span) : value(span) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }

    // Appends the argument's text with the placeholder's format part (empty
    // when the placeholder has none). Throws FormatException for a format
    // part the argument cannot read.
    void AppendTo(std::string& out, std::string_view format) const;

    // The argument's text as a placeholder without a format part shows it.
    std::string ToString() const;

private:
    std::variant<std::monostate, std::string_view, std::string, bool, int64_t, uint64_t, float, double,
                 Platform::Runtime::TimeSpan>
        value;
};

}  // namespace Platform::Text
