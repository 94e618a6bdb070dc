/*
 * Registers the config kind and the two reactive assets under their names, so that a registry can
 * create these objects.
 */
#include "inventory/presentation/InventoryPresentationKinds.h"

#include <memory>
#include <utility>

#include "inventory/presentation/InventoryItemPresentationConfigReactiveAsset.h"
#include "inventory/presentation/InventoryItemPresentationProviderReactiveAsset.h"

namespace Halvex::Inventory {

void RegisterInventoryPresentationKinds(Platform::Assets::KindRegistry& kinds, std::filesystem::path spriteRoot) {
    // The closure owns the folder path and each config is constructed from it, so the path is
    // fixed at registration.
    kinds.Register<InventoryItemPresentationConfig>("InventoryItemPresentationConfig", [root = std::move(spriteRoot)] {
        return std::make_shared<InventoryItemPresentationConfig>(root);
    });
    kinds.Register<InventoryItemPresentationConfigReactiveAsset>("InventoryItemPresentationConfigReactiveAsset");
    kinds.Register<InventoryItemPresentationProviderReactiveAsset>("InventoryItemPresentationProviderReactiveAsset");
}

}  // namespace Halvex::Inventory
