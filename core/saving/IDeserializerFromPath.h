#pragma once

#include <string>

#include "core/saving/DeserializationTarget.h"
#include "platform/runtime/Object.h"

namespace Halvex::Saving {

// Reads one whole object of a requested type from a file path. A missing
// file fails with FileNotFoundException and nothing else does, which is how
// a caller tells a first start from a damaged file.
class IDeserializerFromPath : public virtual Platform::Runtime::Object {
public:
    template <class T>
    T DeserializeFrom(const std::string& path) {
        T value{};
        DeserializeObjectFrom(path, DeserializationTarget::For(value));
        return value;
    }
    // Reads into an existing value (members the file leaves out keep theirs).
    template <class T>
    void DeserializeInto(const std::string& path, T& value) {
        DeserializeObjectFrom(path, DeserializationTarget::For(value));
    }

    // What implementations provide.
    virtual void DeserializeObjectFrom(const std::string& path, const DeserializationTarget& target) = 0;
};

}  // namespace Halvex::Saving
