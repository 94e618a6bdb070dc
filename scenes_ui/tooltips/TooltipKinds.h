#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Tooltips {

// Registers "TooltipControllerReactiveAsset" so data files can author it.
void RegisterTooltipKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Tooltips
