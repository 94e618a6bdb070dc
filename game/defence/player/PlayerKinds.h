#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Cragwight::Player {

// "PlayerBaseConfig" (inline) and "PlayerBaseConfigReactiveAsset".
void RegisterPlayerKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Cragwight::Player
