/*
 * Ties the kind name "IncomeBuffAdPlacementConfig" in an asset to the config class that reads its
 * fields.
 */
#include "game/ad_placements/AdPlacementKinds.h"

#include "game/ad_placements/IncomeBuffAdPlacementConfig.h"

namespace Halvex::Cragwight::AdPlacements {

void RegisterGameAdPlacementKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<IncomeBuffAdPlacementConfig>("IncomeBuffAdPlacementConfig");
}

}  // namespace Halvex::Cragwight::AdPlacements
