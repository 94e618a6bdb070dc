#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "platform/runtime/Exceptions.h"

namespace Platform::Serialization {

// A record's JSON form from one list of named fields, the way the engine's
// JSON utility writes an object: one key per field, nested records as nested
// objects.
//
//     struct LevelSaveData {
//         int32_t Level = 0;
//         static constexpr auto JsonMembers() { return JsonFields(JsonField("Level", &LevelSaveData::Level)); }
//     };
//
// Reading is tolerant like the engine's: a missing key or a null keeps the
// field's value (a null empties a std::optional field, which writes null
// when empty), keys of no field are ignored; a value of the wrong type
// fails with a FormatException naming the field.
template <class Owner, class Member>
struct JsonFieldOf {
    const char* Name;
    Member Owner::*Pointer;
};

template <class Owner, class Member>
constexpr JsonFieldOf<Owner, Member> JsonField(const char* name, Member Owner::*pointer) {
    return {name, pointer};
}

template <class... Field>
constexpr auto JsonFields(Field... fields) {
    return std::tuple<Field...>(fields...);
}

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

template <class T>
concept JsonRecordType = requires {
    T::JsonMembers();
};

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
