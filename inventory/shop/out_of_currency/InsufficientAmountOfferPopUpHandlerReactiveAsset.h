#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "inventory/shop/out_of_currency/IInsufficientAmountOfferPopUpHandler.h"

namespace Halvex::Inventory {

// How the offer pop-up's presenter reaches the bound handler.
class InsufficientAmountOfferPopUpHandlerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IInsufficientAmountOfferPopUpHandler> {};

}  // namespace Halvex::Inventory
