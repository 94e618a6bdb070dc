/*
 * Turns an object into JSON text and back, one whole file per call, leaving the conversion to the
 * object or target passed in.
 */
#include "core/saving/JsonPathSerializer.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::Saving {

void JsonPathSerializer::SerializeObjectTo(const SerializableObject& obj, const std::string& path) {
    // The text is complete before the write begins, so a type without a JSON form throws with the
    // old file untouched.
    files.Get().WriteAllText(path, obj.ToJsonText());
}

void JsonPathSerializer::DeserializeObjectFrom(const std::string& path, const DeserializationTarget& target) {
    const std::string text = files.Get().ReadAllText(path);
    try {
        target.ReadJsonText(text);
    } catch (const Platform::Runtime::FormatException& error) {
        throw Platform::Runtime::FormatException("The file '" + path + "' cannot be read as " + target.TypeName() +
                                                 ": " + error.what());
    }
}

}  // namespace Halvex::Saving
