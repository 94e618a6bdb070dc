/*
 * Supplies and checks the key under which a condition's single use is remembered.
 */
#include "toolkit/conditions/OnlyOnce.h"

#include "platform/runtime/Guid.h"

namespace Halvex::ScriptableConditions {

OnlyOnce::OnlyOnce() : uniqueKey(Platform::Runtime::Guid::NewGuid().ToString()) {}

void OnlyOnce::Read(Platform::Assets::FieldReader& reader) {
    if (reader.ReadRequired("uniqueKey", uniqueKey) && uniqueKey.empty()) {
        reader.Error("uniqueKey", "must not be empty");
    }
}

void OnlyOnce::OnValidateInternal(bool& isDirty) {
    // The incoming flag is overwritten, not merged; OnValidate combines it with its own result.
    isDirty = uniqueKey.empty();
    if (isDirty) uniqueKey = Platform::Runtime::Guid::NewGuid().ToString();
}

}  // namespace Halvex::ScriptableConditions
