/*
 * Enters one asset type in the given kind registry, under a string equal to the type's own name.
 */
#include "inventory/collection/InventoryCollectionKinds.h"

#include "inventory/collection/InventoryItemCollectionReactiveAsset.h"

namespace Halvex::Inventory {

void RegisterInventoryCollectionKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<InventoryItemCollectionReactiveAsset>("InventoryItemCollectionReactiveAsset");
}

}  // namespace Halvex::Inventory
