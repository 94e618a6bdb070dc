#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Inventory {

// Registers "InventoryItemCollectionReactiveAsset".
void RegisterInventoryCollectionKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Inventory
