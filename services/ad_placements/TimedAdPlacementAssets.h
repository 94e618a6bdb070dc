#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "services/ad_placements/ITimedAdPlacementManager.h"
#include "services/ad_placements/TimedAdPlacementManagerConfig.h"

namespace Halvex::TimedAdPlacements {

// Holders of the manager's configuration and of the manager itself. The
// game carries a second pair of the same purpose; a scene may use either.
class TimedAdManagerConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<TimedAdPlacementManagerConfig> {};
class TimedAdManagerReactiveAsset final : public ReactiveAssets::ReactiveAsset<ITimedAdPlacementManager> {};
class TimedAdPlacementManagerConfigReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<TimedAdPlacementManagerConfig> {};
class TimedAdPlacementManagerReactiveAsset final : public ReactiveAssets::ReactiveAsset<ITimedAdPlacementManager> {};

}  // namespace Halvex::TimedAdPlacements
