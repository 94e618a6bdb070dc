#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"
#include "platform/serialization/JsonFields.h"
#include "platform/serialization/PackedFormatter.h"
#include "platform/serialization/PackedReader.h"

namespace Halvex::Saving {

// The value a path deserializer reads into, with its type's readers, so a
// reader behind an interface decodes the type the caller asked for. It
// borrows the value for the one call. The JSON form is named, not included,
// as for SerializableObject.
class DeserializationTarget {
public:
    template <class T>
    static DeserializationTarget For(T& value) {
        DeserializationTarget target(&value, Platform::Runtime::FullName<T>());
        if constexpr (Platform::Serialization::PackedFormattable<T>) {
            target.readPacked = [](Platform::Serialization::PackedReader& reader, void* into) {
                Platform::Serialization::ReadPackedValue(reader, *static_cast<T*>(into));
            };
        }
        if constexpr (Platform::Serialization::JsonRecordType<T>) {
            target.readJson = &Platform::Serialization::detail::ReadJsonRecord<T>;
        }
        return target;
    }

    const std::string& TypeName() const { return typeName; }

    // Throw NotSupportedException when the type has no such form.
    void ReadPacked(Platform::Serialization::PackedReader& reader) const {
        if (!readPacked) throw Unsupported("the packed record format");
        readPacked(reader, value);
    }
    void ReadJsonText(std::string_view text) const {
        if (!readJson) throw Unsupported("JSON");
        readJson(text, value);
    }

private:
    DeserializationTarget(void* value, std::string typeName) : value(value), typeName(std::move(typeName)) {}

    Platform::Runtime::NotSupportedException Unsupported(const char* format) const {
        return Platform::Runtime::NotSupportedException(typeName + " cannot be read from " + format);
    }

    void* value;
    std::string typeName;
    void (*readPacked)(Platform::Serialization::PackedReader&, void*) = nullptr;
    void (*readJson)(std::string_view, void*) = nullptr;
};

}  // namespace Halvex::Saving
