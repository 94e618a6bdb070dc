#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Shop {

// Registers "ShopControllerReactiveAsset".
void RegisterShopKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Shop
