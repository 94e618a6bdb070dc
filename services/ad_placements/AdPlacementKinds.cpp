/*
 * Ties the kind names used in asset data to the C++ types they stand for, in a single call on the
 * caller's registry.
 */
#include "services/ad_placements/AdPlacementKinds.h"

#include "services/ad_placements/ExtendableBuffAdPlacementConfig.h"
#include "services/ad_placements/TimedAdPlacementAssets.h"

namespace Halvex::TimedAdPlacements {

void RegisterAdPlacementKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<TimedAdManagerConfigReactiveAsset>("TimedAdManagerConfigReactiveAsset");
    kinds.Register<TimedAdManagerReactiveAsset>("TimedAdManagerReactiveAsset");
    kinds.Register<TimedAdPlacementManagerConfigReactiveAsset>("TimedAdPlacementManagerConfigReactiveAsset");
    kinds.Register<TimedAdPlacementManagerReactiveAsset>("TimedAdPlacementManagerReactiveAsset");
    // Covers this base config alone: a config derived from it under its own kind name needs its
    // own registration.
    kinds.Register<ExtendableBuffAdPlacements::ExtendableBuffAdPlacementConfig>("ExtendableBuffAdPlacementConfig");
}

}  // namespace Halvex::TimedAdPlacements
