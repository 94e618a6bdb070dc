/*
 * Loads a vector array through an intermediate record type that reads each element's coordinates,
 * then copies the plain vectors out.
 */
#include "core/extensions/SerializableArray.h"

namespace Halvex {

namespace {
// One authored vector, both coordinates required.
struct AuthoredVector2 {
    Platform::Engine::Vector2 value;
    void Read(Platform::Assets::FieldReader& reader) {
        reader.ReadRequired("x", value.x);
        reader.ReadRequired("y", value.y);
    }
};
}  // namespace

void SerializableArrayVector2::Read(Platform::Assets::FieldReader& reader) {
    std::vector<AuthoredVector2> authored;
    // When the read reports false, the values held before stay untouched.
    if (!reader.Read("Values", authored)) return;
    values.clear();
    values.reserve(authored.size());
    for (const AuthoredVector2& vector : authored) values.push_back(vector.value);
}

}  // namespace Halvex
