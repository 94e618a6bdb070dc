#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Cragwight::Buildings {

// Registers "BuildingConfig" and "BuildingConfigReactiveAsset".
void RegisterBuildingKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Cragwight::Buildings
