/*
 * Ties a kind name to its C++ type, so the string must keep matching the one authored assets use.
 */
#include "inventory/items/InventoryItemKinds.h"

#include "inventory/items/SerializableInventoryItemCollection.h"

namespace Halvex::Inventory {

void RegisterInventoryItemKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<SerializableInventoryItemCollection>("SerializableInventoryItemCollection");
}

}  // namespace Halvex::Inventory
