#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Inventory {

// Registers "RewardsPopUpControllerReactiveAsset".
void RegisterRewardsKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Inventory
