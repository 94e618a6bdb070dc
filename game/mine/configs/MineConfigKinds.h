#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Cragwight::Mine {

// The inline configs "RockConfig", "CollectibleGemConfig",
// "CrystalBeetleConfig", "MineConfig" and their reactive assets "RockConfigReactiveAsset",
// "CollectibleGemConfigReactiveAsset", "CrystalBeetleConfigReactiveAsset".
void RegisterMineConfigKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Cragwight::Mine
