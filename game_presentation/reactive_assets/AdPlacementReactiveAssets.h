#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/ads/IIncomeBuffAdPlacement.h"
#include "game/ads/IncomeBuffAdPlacementConfig.h"

namespace Halvex::Cragwight::AdPlacements {

// Its value refers to the authored config asset.
class IncomeBuffAdPlacementConfigReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IncomeBuffAdPlacementConfig> {};
class IncomeBuffAdPlacementReactiveAsset final : public ReactiveAssets::ReactiveAsset<IIncomeBuffAdPlacement> {};

}  // namespace Halvex::Cragwight::AdPlacements
