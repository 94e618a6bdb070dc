#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/text/DurationFormat.h"
#include "platform/text/NumberFormat.h"

namespace Halvex::UI {

// The own text form of a value, as labels show it: whole numbers in plain
// digits, floating numbers in their shortest round-trip form, "True" and
// "False", durations in the constant form, and for any other type its
// ToString(). A null pointer has no text form (NullReferenceException).
template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept HasTextForm = std::convertible_to<const T&, std::string_view> || std::same_as<T, bool> ||
    std::is_arithmetic_v<T> || std::same_as<T, Platform::Runtime::TimeSpan> || HasToString<T>;

template <HasTextForm T>
std::string ToText(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
        return Platform::Text::ShortestText(value);
    } else if constexpr (std::is_signed_v<T>) {
        return Platform::Text::FormatInteger(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Platform::Text::FormatNumber(static_cast<std::uint64_t>(value), "");
    } else if constexpr (std::same_as<T, Platform::Runtime::TimeSpan>) {
        return Platform::Text::FormatTimeSpan(value, "c");
    } else {
        return value.ToString();
    }
}

template <HasTextForm T>
std::string ToText(const std::shared_ptr<T>& value) {
    if (!value) throw Platform::Runtime::NullReferenceException("A null object has no text form");
    return ToText(*value);
}

}  // namespace Halvex::UI
