/*
 * Enters the reactive asset type for the insufficient-amount controller into the kind registry,
 * with its class name as the string key.
 */
#include "inventory/shop/insufficient_amount/InsufficientAmountKinds.h"

#include "inventory/shop/insufficient_amount/InsufficientAmountHandlerControllerReactiveAsset.h"

namespace Halvex::Inventory {

void RegisterInsufficientAmountKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<InsufficientAmountHandlerControllerReactiveAsset>(
        "InsufficientAmountHandlerControllerReactiveAsset");
}

}  // namespace Halvex::Inventory
