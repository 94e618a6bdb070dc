#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Inventory {

// Registers "InsufficientAmountHandlerControllerReactiveAsset".
void RegisterInsufficientAmountKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Inventory
