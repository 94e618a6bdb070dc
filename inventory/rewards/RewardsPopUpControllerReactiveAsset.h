#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "inventory/rewards/IRewardsPopUpController.h"

namespace Halvex::Inventory {

// How the rewards pop-up's presenter reaches the bound controller.
class RewardsPopUpControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IRewardsPopUpController> {};

}  // namespace Halvex::Inventory
