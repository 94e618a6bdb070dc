/*
 * Registers the asset kind that gives access to the rewards pop-up controller, under the class's
 * own name.
 */
#include "inventory/rewards/RewardsKinds.h"

#include "inventory/rewards/RewardsPopUpControllerReactiveAsset.h"

namespace Halvex::Inventory {

void RegisterRewardsKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<RewardsPopUpControllerReactiveAsset>("RewardsPopUpControllerReactiveAsset");
}

}  // namespace Halvex::Inventory
