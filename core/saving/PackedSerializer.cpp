/*
 * Encodes an object into one reused buffer and writes that as a whole file, or reads a file whole
 * and decodes it. Because the buffer is shared, two writes on the same serializer must not
 * overlap.
 */
#include "core/saving/PackedSerializer.h"

#include "platform/serialization/PackedFormatException.h"
#include "platform/serialization/PackedReader.h"

namespace Halvex::Saving {

void PackedSerializer::SerializeObjectTo(const SerializableObject& obj, const std::string& path) {
    // Cleared here too, since an encode or write that threw skipped the clear at the end and left
    // its bytes behind.
    writer.Clear();
    obj.WritePacked(writer);
    files.Get().WriteAllBytes(path, writer.Bytes());
    writer.Clear();
}

void PackedSerializer::DeserializeObjectFrom(const std::string& path, const DeserializationTarget& target) {
    const std::vector<uint8_t> bytes = files.Get().ReadAllBytes(path);
    Platform::Serialization::PackedReader reader(bytes);
    try {
        target.ReadPacked(reader);
    } catch (const Platform::Serialization::PackedFormatException& error) {
        throw Platform::Serialization::PackedFormatException(
            "The file '" + path + "' cannot be read as " + target.TypeName() + ": " + error.what(), error.Offset());
    }
}

}  // namespace Halvex::Saving
