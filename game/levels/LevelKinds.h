#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Cragwight::Levels {

// "LevelCollectionConfig" and "StartingInventoryConfig" (inline) and their
// reactive assets "LevelCollectionConfigReactiveAsset" and
// "StartingInventoryConfigReactiveAsset".
void RegisterLevelKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Cragwight::Levels
