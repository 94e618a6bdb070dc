#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"
#include "platform/serialization/JsonFields.h"
#include "platform/serialization/PackedFormatter.h"
#include "platform/serialization/PackedWriter.h"

namespace Halvex::Saving {

// An object handed to a path serializer, with its type's writers, so that
// writers behind an interface (and writes deferred to the end of a frame)
// encode it by its own type. A record held through a base that derives from
// IPackedRecord is written with the layout of its run-time class.
//
// Made from a reference it only borrows the object: the object must outlive
// every write it is given to (for the throttled writer, the end of the
// frame). Made from a shared pointer it keeps the object alive. Either way
// its identity is the object's address.
//
// The JSON form is that of a record listing JsonMembers() (JsonFields.h); the
// writer is only named here, so this header stays free of the JSON library.
// Where a record is serialized as JSON, include
// "platform/serialization/JsonText.h" or instantiate its form once with
// PLATFORM_JSON_RECORD_FORM (a link error says which record lacks it).
class SerializableObject {
public:
    template <class T>
    static SerializableObject Of(const T& object) {
        return SerializableObject(&object, nullptr, Writers<T>());
    }
    // A null pointer is refused (ArgumentNullException).
    template <class T>
    static SerializableObject Of(std::shared_ptr<T> object) {
        if (!object) throw Platform::Runtime::ArgumentNullException("obj");
        const T* address = object.get();
        return SerializableObject(address, std::shared_ptr<const void>(std::move(object)),
                                  Writers<std::remove_const_t<T>>());
    }

    const void* Identity() const { return address; }
    const std::string& TypeName() const { return *typeName; }
    bool HasPackedForm() const { return writePacked != nullptr; }
    bool HasJsonForm() const { return toJson != nullptr; }

    // Throws NotSupportedException when the type has no such form.
    void WritePacked(Platform::Serialization::PackedWriter& writer) const {
        if (!writePacked) throw Unsupported("the packed record format");
        writePacked(writer, address);
    }
    std::string ToJsonText() const {
        if (!toJson) throw Unsupported("JSON");
        return toJson(address);
    }

private:
    struct WriterTable {
        void (*writePacked)(Platform::Serialization::PackedWriter&, const void*);
        std::string (*toJson)(const void*);
        const std::string& (*typeName)();
    };

    template <class T>
    static const std::string& NameOf() {
        static const std::string name = Platform::Runtime::FullName<T>();
        return name;
    }

    template <class T>
    static WriterTable Writers() {
        WriterTable table{nullptr, nullptr, &NameOf<T>};
        if constexpr (Platform::Serialization::PackedFormattable<T>) {
            table.writePacked = [](Platform::Serialization::PackedWriter& writer, const void* object) {
                Platform::Serialization::WritePackedValue(writer, *static_cast<const T*>(object));
            };
        }
        if constexpr (Platform::Serialization::JsonRecordType<T>) {
            table.toJson = &Platform::Serialization::detail::WriteJsonRecord<T>;
        }
        return table;
    }

    SerializableObject(const void* address, std::shared_ptr<const void> owner, WriterTable table)
        : address(address),
          owner(std::move(owner)),
          writePacked(table.writePacked),
          toJson(table.toJson),
          typeName(&table.typeName()) {}

    Platform::Runtime::NotSupportedException Unsupported(const char* format) const {
        return Platform::Runtime::NotSupportedException(*typeName + " cannot be written in " + format);
    }

    const void* address;
    std::shared_ptr<const void> owner;
    void (*writePacked)(Platform::Serialization::PackedWriter&, const void*);
    std::string (*toJson)(const void*);
    const std::string* typeName;
};

}  // namespace Halvex::Saving
