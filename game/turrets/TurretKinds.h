#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Cragwight::Turrets {

// Registers "TurretConfig" and "TurretConfigReactiveAsset".
void RegisterTurretKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Cragwight::Turrets
