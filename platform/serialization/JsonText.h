#pragma once

#include <concepts>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/Exceptions.h"
#include "platform/serialization/JsonFields.h"
#include "platform/serialization/JsonFwd.h"

namespace Platform::Serialization {

// Compact JSON text of values over nlohmann-json: any type it converts (its
// own to_json/from_json, the standard types, or a record that lists its
// fields, see JsonFields.h). Every failure is a FormatException. This is the
// heavy header: headers that only name JSON values include JsonFwd.h.

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

}  // namespace Platform::Serialization

namespace nlohmann {

template <Platform::Serialization::JsonRecordType T>
struct adl_serializer<T, void> {
    static void to_json(json& out, const T& value) {
        out = json::object();
        std::apply([&](const auto&... field) { (WriteField(out[field.Name], value.*(field.Pointer)), ...); },
                   T::JsonMembers());
    }

    static void from_json(const json& in, T& value) {
        if (!in.is_object()) {
            throw Platform::Runtime::FormatException(std::string("expected an object, got ") + in.type_name());
        }
        std::apply([&](const auto&... field) { (ReadField(in, value, field), ...); }, T::JsonMembers());
    }

private:
    // An empty optional is null, and null empties it; a null for any other
    // field keeps its value.
    template <class Member>
    static void WriteField(json& out, const Member& member) {
        if constexpr (Platform::Serialization::detail::IsOptional<Member>::value) {
            if (member) {
                WriteField(out, *member);
            } else {
                out = nullptr;
            }
        } else {
            out = member;
        }
    }

    template <class Member>
    static void ReadValue(const json& in, Member& member) {
        if constexpr (Platform::Serialization::detail::IsOptional<Member>::value) {
            if (in.is_null()) {
                member.reset();
                return;
            }
            if (!member) member.emplace();
            ReadValue(in, *member);
        } else if (!in.is_null()) {
            in.get_to(member);
        }
    }

    template <class Owner, class Member>
    static void ReadField(const json& in, T& value, const Platform::Serialization::JsonFieldOf<Owner, Member>& field) {
        const auto found = in.find(field.Name);
        if (found == in.end()) return;
        try {
            ReadValue(*found, value.*(field.Pointer));
        } catch (const json::exception& error) {
            throw Platform::Runtime::FormatException(std::string("field \"") + field.Name + "\": " + error.what());
        } catch (const Platform::Runtime::FormatException& error) {
            throw Platform::Runtime::FormatException(std::string("field \"") + field.Name + "\": " + error.what());
        }
    }
};

}  // namespace nlohmann

namespace Platform::Serialization {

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

namespace detail {
template <JsonRecordType T>
std::string WriteJsonRecord(const void* record) {
    return ToJsonText(*static_cast<const T*>(record));
}
template <JsonRecordType T>
void ReadJsonRecord(std::string_view text, void* record) {
    ReadJsonText(text, *static_cast<T*>(record));
}
}  // namespace detail

}  // namespace Platform::Serialization

// Instantiates a record's JSON form once (at namespace scope of a .cpp that
// includes this header), for translation units that serialize the record
// through the saving interfaces without including this header themselves.
#define PLATFORM_JSON_RECORD_FORM(Record)                                                       \
    template std::string Platform::Serialization::detail::WriteJsonRecord<Record>(const void*); \
    template void Platform::Serialization::detail::ReadJsonRecord<Record>(std::string_view, void*)
