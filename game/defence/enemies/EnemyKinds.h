#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Cragwight::Enemies {

// "EnemyConfig" (inline) and "EnemyConfigReactiveAsset".
void RegisterEnemyKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Cragwight::Enemies
