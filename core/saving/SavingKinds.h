#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Saving {

// Registers this library's assets under their class names
// ("SerializerToPathReactiveAsset", "DeserializerFromPathReactiveAsset").
void RegisterSavingKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Saving
