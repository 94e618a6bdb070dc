#pragma once

#include <memory>
#include <string>

#include "core/saving/FileAccess.h"
#include "core/saving/IDeserializerFromPath.h"
#include "core/saving/ISerializerToPath.h"
#include "platform/serialization/PackedWriter.h"

namespace Halvex::Saving {

// Whole files in the packed record format: the object's bytes and nothing
// around them. Writes replace the file atomically. Reads fail with
// FileNotFoundException for a missing file, IOException for any other file
// failure and PackedFormatException (naming the file) for bytes that do not
// decode as the requested type. Nothing is caught here.
class PackedSerializer final : public virtual ISerializerToPath, public virtual IDeserializerFromPath {
public:
    PackedSerializer() = default;
    // Uses the given file system instead of the engine's.
    explicit PackedSerializer(std::shared_ptr<const Platform::Engine::FileSystem> files) : files(std::move(files)) {}

    void SerializeObjectTo(const SerializableObject& obj, const std::string& path) override;
    void DeserializeObjectFrom(const std::string& path, const DeserializationTarget& target) override;

private:
    FileAccess files;
    // Reused, so writing the same save again allocates nothing for encoding.
    Platform::Serialization::PackedWriter writer;
};

}  // namespace Halvex::Saving
