#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Cragwight::AdPlacements {

// Registers "IncomeBuffAdPlacementConfig" (an asset).
void RegisterGameAdPlacementKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Cragwight::AdPlacements
