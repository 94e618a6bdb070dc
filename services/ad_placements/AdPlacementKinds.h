#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::TimedAdPlacements {

// Registers the holder assets "TimedAdManagerConfigReactiveAsset",
// "TimedAdManagerReactiveAsset", "TimedAdPlacementManagerConfigReactiveAsset",
// "TimedAdPlacementManagerReactiveAsset" and the buff config
// "ExtendableBuffAdPlacementConfig".
void RegisterAdPlacementKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::TimedAdPlacements
