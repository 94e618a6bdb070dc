#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Inventory {

// Registers "InsufficientAmountOfferPopUpHandlerReactiveAsset".
void RegisterOutOfCurrencyKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Inventory
