/*
 * Adds one asset type to the caller's kind registry, under a string equal to its class name, and
 * keeps no state.
 */
#include "inventory/shop/out_of_currency/OutOfCurrencyKinds.h"

#include "inventory/shop/out_of_currency/InsufficientAmountOfferPopUpHandlerReactiveAsset.h"

namespace Halvex::Inventory {

void RegisterOutOfCurrencyKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<InsufficientAmountOfferPopUpHandlerReactiveAsset>(
        "InsufficientAmountOfferPopUpHandlerReactiveAsset");
}

}  // namespace Halvex::Inventory
