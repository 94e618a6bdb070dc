#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::RateApp {

// Registers "RateAppPopUpControllerReactiveAsset".
void RegisterRateAppKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::RateApp
