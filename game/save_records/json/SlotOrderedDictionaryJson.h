#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/save_records/json/SaveJsonValues.h"
#include "platform/collections/SlotOrderedDictionary.h"
#include "platform/serialization/JsonText.h"

namespace Halvex::Cragwight::Saving::SaveJson {

// A dictionary from text keys as a JSON object, one member per entry. JSON
// objects have no order of their own, so a dictionary read back takes its
// entries in the keys' text order.
template <class V, class Hash, class Eq, class WriteValue>
Json WriteDictionary(const Platform::Collections::SlotOrderedDictionary<std::string, V, Hash, Eq>& dictionary,
                     WriteValue writeValue) {
    Json json = Json::object();
    for (const auto& [key, value] : dictionary) json[key] = writeValue(value);
    return json;
}

// Replaces the dictionary's entries by the object's members, each value read
// by `readValue(json, path)`; anything but an object is a FormatException.
// The dictionary is changed only when every entry reads.
template <class V, class Hash, class Eq, class ReadValue>
void ReadDictionary(const Json& value, std::string_view path,
                    Platform::Collections::SlotOrderedDictionary<std::string, V, Hash, Eq>& dictionary,
                    ReadValue readValue) {
    if (!value.is_object()) ThrowAt(path, std::string("expected an object, got ") + value.type_name());
    Platform::Collections::SlotOrderedDictionary<std::string, V, Hash, Eq> read;
    for (const auto& [key, member] : value.items()) {
        read.Add(key, readValue(member, std::string(path) + "[\"" + key + "\"]"));
    }
    dictionary = std::move(read);
}

}  // namespace Halvex::Cragwight::Saving::SaveJson
