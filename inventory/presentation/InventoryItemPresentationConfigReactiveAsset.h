#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "inventory/presentation/InventoryItemPresentationConfig.h"

namespace Halvex::Inventory {

// One item type's presentation config; the start-up builds the provider from
// every one of them.
class InventoryItemPresentationConfigReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<InventoryItemPresentationConfig> {};

}  // namespace Halvex::Inventory
