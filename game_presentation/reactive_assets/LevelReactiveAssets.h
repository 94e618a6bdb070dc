/*
 * Declares the level controller's slot and, through its includes, also brings in the level
 * collection and starting inventory config slots.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/levels/ILevelController.h"
#include "game/levels/LevelCollectionConfigReactiveAsset.h"
#include "game/levels/StartingInventoryConfigReactiveAsset.h"

namespace Halvex::Cragwight::Levels {

class LevelControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<ILevelController> {};

}  // namespace Halvex::Cragwight::Levels

// StartingInventoryConfigReactiveAsset lives in Halvex::Cragwight::Inventory,
// beside its config.
