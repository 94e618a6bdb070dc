#pragma once

#include <concepts>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/Exceptions.h"
#include "platform/serialization/JsonFields.h"

namespace Platform::Serialization {

// Compact JSON text of values over nlohmann-json: any type it converts (its
// own to_json/from_json, the standard types, or a record that lists its
// fields, see JsonFields.h). Every failure is a FormatException.

using Json = nlohmann::json;

template <class T>
concept JsonConvertible = std::is_constructible_v<Json, const T&> && requires(const Json& json, T& value) {
    json.get_to(value);
};

// Deeper nesting is refused as hostile input: converting a value walks it
// recursively, so depth must stay well inside the stack.
inline constexpr int MaxJsonDepth = 128;

// Parses JSON text; malformed text, invalid UTF-8 and nesting deeper than
// MaxJsonDepth are a FormatException with the parser's position.
inline Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > MaxJsonDepth) {
                throw Runtime::FormatException("JSON nested deeper than " + std::to_string(MaxJsonDepth) + " levels");
            }
            return true;
        });
    } catch (const Json::exception& error) {
        throw Runtime::FormatException(std::string("Invalid JSON: ") + error.what());
    }
}

// The value as compact JSON text (no white space). Text that is not valid
// UTF-8 cannot be written and fails.
template <JsonConvertible T>
std::string ToJsonText(const T& value) {
    try {
        return Json(value).dump();
    } catch (const Json::exception& error) {
        throw Runtime::FormatException(std::string("The value cannot be written as JSON: ") + error.what());
    }
}

// Reads JSON text into an existing value. A value of the wrong shape is a
// FormatException; what a partial read left in `value` is unspecified.
template <JsonConvertible T>
void ReadJsonText(std::string_view text, T& value) {
    const Json json = ParseJson(text);
    try {
        json.get_to(value);
    } catch (const Json::exception& error) {
        throw Runtime::FormatException(std::string("The JSON does not hold the expected value: ") + error.what());
    } catch (const Runtime::FormatException& error) {
        throw Runtime::FormatException(std::string("The JSON does not hold the expected value: ") + error.what());
    }
}

template <JsonConvertible T>
requires std::default_initializable<T> T FromJsonText(std::string_view text) {
    T value{};
    ReadJsonText(text, value);
    return value;
}

}  // namespace Platform::Serialization
