#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "inventory/shop/offers/IShopController.h"

namespace Halvex::Shop {

// How scene presenters reach the bound catalogue.
class ShopControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IShopController> {};

}  // namespace Halvex::Shop
