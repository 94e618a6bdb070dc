#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::ScreenEffects {

// Registers "ScreenEffectReactiveAsset" so data files can author it.
void RegisterScreenEffectKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::ScreenEffects
