#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "inventory/shop/insufficient_amount/IInsufficientAmountHandlerController.h"

namespace Halvex::Inventory {

// How scenes and configurations reach the bound controller.
class InsufficientAmountHandlerControllerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IInsufficientAmountHandlerController> {};

}  // namespace Halvex::Inventory
