#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "inventory/collection/IInventoryItemCollection.h"

namespace Halvex::Inventory {

// How scenes reach the bound player inventory.
class InventoryItemCollectionReactiveAsset final : public ReactiveAssets::ReactiveAsset<IInventoryItemCollection> {};

}  // namespace Halvex::Inventory
