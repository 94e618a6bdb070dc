#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Analytics {

// Registers "AnalyticsServiceReactiveAsset" so data files can author it.
void RegisterAnalyticsKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Analytics
