#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Cragwight {

// Registers every slot of this library under its class name
// ("LevelControllerReactiveAsset", "AllTurretBulletOrigins", ...). The
// config slots that sit with their configs are registered by their own
// libraries' kinds functions.
void RegisterGameReactiveAssetKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Cragwight
