#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "inventory/presentation/IInventoryItemPresentationProvider.h"

namespace Halvex::Inventory {

// How presenters reach the bound presentation provider.
class InventoryItemPresentationProviderReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IInventoryItemPresentationProvider> {};

}  // namespace Halvex::Inventory
