#pragma once

#include <filesystem>

#include "platform/assets/KindRegistry.h"

namespace Halvex::Inventory {

// Registers the inline kind "InventoryItemPresentationConfig" (its sprite
// files below `spriteRoot`) and the assets
// "InventoryItemPresentationConfigReactiveAsset" and
// "InventoryItemPresentationProviderReactiveAsset".
void RegisterInventoryPresentationKinds(Platform::Assets::KindRegistry& kinds, std::filesystem::path spriteRoot);

}  // namespace Halvex::Inventory
