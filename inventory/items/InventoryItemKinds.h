#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Inventory {

// Registers the asset "SerializableInventoryItemCollection" (an item list
// several configurations share by reference).
void RegisterInventoryItemKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Inventory
