/*
 * Lets an asset whose kind is "IncomeBuffAdPlacementConfig" be read into the class of that name.
 */
#include "game/ads/AdPlacementKinds.h"

#include "game/ads/IncomeBuffAdPlacementConfig.h"

namespace Halvex::Cragwight::AdPlacements {

void RegisterGameAdPlacementKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<IncomeBuffAdPlacementConfig>("IncomeBuffAdPlacementConfig");
}

}  // namespace Halvex::Cragwight::AdPlacements
