/*
 * Gives the starting inventory its own reactive asset type, adding nothing to the base template.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/levels/StartingInventoryConfig.h"

namespace Halvex::Cragwight::Inventory {

class StartingInventoryConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<StartingInventoryConfig> {};

}  // namespace Halvex::Cragwight::Inventory
