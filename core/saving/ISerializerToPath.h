#pragma once

#include <memory>
#include <string>

#include "core/saving/SerializableObject.h"
#include "platform/runtime/Object.h"

// Path serializers:
// Path serializers. `ISerializerToPath::SerializeTo(obj, path)` and
// `IDeserializerFromPath::DeserializeFrom<T>(path)` (also `DeserializeInto`)
// are templates over one virtual each, which gets the object type-erased:
// `SerializableObject` (identity = address, the type's packed and JSON writers,
// borrowing a reference or sharing a `shared_ptr`) and `DeserializationTarget`.
// A type without a form fails with `NotSupportedException`.
// - `PackedSerializer`: the packed bytes of the object's own type (a record held
//   through an `IPackedRecord` base writes its run-time class) and nothing
//   around them. Bytes that do not decode are a `PackedFormatException` whose
//   message names the file, the type and the reader's own message.
// - `JsonPathSerializer`: compact UTF-8 JSON through nlohmann-json
//   (`platform/serialization/JsonText.h`). Records list named fields once with
//   `JsonMembers()` (`JsonFields.h`): missing keys and nulls keep a field's
//   value (null empties an optional), unknown keys are ignored, a wrong type is a
//   `FormatException` naming the field; nesting beyond 128 levels is refused.
//   Keys come out sorted (nlohmann's object is a sorted map).
// - Light headers: the saving interfaces (`ISerializerToPath`,
//   `IDeserializerFromPath`, `SerializableObject`, `DeserializationTarget`) and
//   a record's `JsonFields.h` never include the JSON library. The JSON form of a
//   record is named there (`detail::WriteJsonRecord<T>`/`ReadJsonRecord<T>`)
//   and defined in `JsonText.h`: the .cpp that serializes a record as JSON
//   includes `JsonText.h`, or the record's own .cpp instantiates its form once
//   with `PLATFORM_JSON_RECORD_FORM(Record)` (a missing form is a link error
//   naming the record). Only records that list `JsonMembers()` have a JSON form
//   through the path serializers. `JsonFwd.h` names `Json` for headers that
//   only pass JSON values along.
// - `ThrottledSerializerToPath`: pending writes by object identity, in the order
//   of first request, flushed at the last post-late-update of the frame of the
//   request (a request made after that frame's flush waits for the next frame).
//   A failing inner write is logged as unhandled; it and the entries after it
//   stay pending, ahead of newer ones, for the flush the next request starts, so
//   nothing is lost and a broken disk is not hammered every frame. A borrowed
//   object must live until the end of the frame; a shared one is kept alive.
//   It needs a running engine. If the engine goes before the flush, the entries
//   stay pending and the next request (on a new engine) schedules them.
// - `SerializerToPathReactiveAsset`, `DeserializerFromPathReactiveAsset`
//   (`RegisterSavingKinds`).

namespace Halvex::Saving {

// Writes one whole object to a file path, replacing the file.
class ISerializerToPath : public virtual Platform::Runtime::Object {
public:
    // Borrows the object for the write (see SerializableObject).
    template <class T>
    void SerializeTo(const T& obj, const std::string& path) {
        SerializeObjectTo(SerializableObject::Of(obj), path);
    }
    // Shares the object until it is written.
    template <class T>
    void SerializeTo(std::shared_ptr<T> obj, const std::string& path) {
        SerializeObjectTo(SerializableObject::Of(std::move(obj)), path);
    }

    // What implementations provide: the object encodes itself by its type.
    virtual void SerializeObjectTo(const SerializableObject& obj, const std::string& path) = 0;
};

}  // namespace Halvex::Saving
