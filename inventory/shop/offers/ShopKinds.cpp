/*
 * Makes the shop controller's reactive asset type known to the kind registry by name.
 */
#include "inventory/shop/offers/ShopKinds.h"

#include "inventory/shop/offers/ShopControllerReactiveAsset.h"

namespace Halvex::Shop {

void RegisterShopKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<ShopControllerReactiveAsset>("ShopControllerReactiveAsset");
}

}  // namespace Halvex::Shop
