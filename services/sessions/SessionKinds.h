#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::SessionManagement {

// Registers "SessionProviderReactiveAsset".
void RegisterSessionKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::SessionManagement
