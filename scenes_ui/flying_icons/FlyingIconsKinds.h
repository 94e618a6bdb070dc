#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::FlyingIcons {

// Registers "FlyingIconsControllerReactiveAsset" so data files can author it.
void RegisterFlyingIconsKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::FlyingIcons
