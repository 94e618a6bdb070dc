#include "platform/assets/Asset.h"

#include "platform/assets/FieldReader.h"

namespace Platform::Assets {

// An asset with no fields of its own; any field its file gives is unknown.
void Asset::Read(FieldReader&) {}

}  // namespace Platform::Assets
