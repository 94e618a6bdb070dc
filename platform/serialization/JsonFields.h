#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>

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
// The field list is all a record's header needs (this header does not
// include the JSON library); the conversion itself lives in JsonText.h.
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

template <class T>
concept JsonRecordType = requires {
    T::JsonMembers();
};

// A record's JSON form behind plain function pointers, so that the saving
// interfaces can carry it without the JSON library. Declared here, defined in
// JsonText.h: a translation unit that writes or reads a record through them
// includes JsonText.h, or the record's own .cpp instantiates them once with
// PLATFORM_JSON_RECORD_FORM(Record). Forgetting both is a link error naming
// the record.
namespace detail {
template <JsonRecordType T>
std::string WriteJsonRecord(const void* record);
template <JsonRecordType T>
void ReadJsonRecord(std::string_view text, void* record);
}  // namespace detail

}  // namespace Platform::Serialization
