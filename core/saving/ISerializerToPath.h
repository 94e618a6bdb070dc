#pragma once

#include <memory>
#include <string>

#include "core/saving/SerializableObject.h"
#include "platform/runtime/Object.h"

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
