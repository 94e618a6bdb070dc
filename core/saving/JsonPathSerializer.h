#pragma once

#include <memory>
#include <string>

#include "core/saving/FileAccess.h"
#include "core/saving/IDeserializerFromPath.h"
#include "core/saving/ISerializerToPath.h"

namespace Halvex::Saving {

// Whole files as compact UTF-8 JSON (see platform/serialization/JsonText.h
// for which types convert). Writes replace the file atomically. Reads fail
// with FileNotFoundException for a missing file, IOException for other file
// failures and FormatException (naming the file) for text that does not
// hold the requested type.
class JsonPathSerializer final : public virtual ISerializerToPath, public virtual IDeserializerFromPath {
public:
    JsonPathSerializer() = default;
    explicit JsonPathSerializer(std::shared_ptr<const Platform::Engine::FileSystem> files) : files(std::move(files)) {}

    void SerializeObjectTo(const SerializableObject& obj, const std::string& path) override;
    void DeserializeObjectFrom(const std::string& path, const DeserializationTarget& target) override;

private:
    FileAccess files;
};

}  // namespace Halvex::Saving
