#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::OverlayText {

// Registers "OverlayTextControllerReactiveAsset" so data files can author it.
void RegisterOverlayTextKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::OverlayText
