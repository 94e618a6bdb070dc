#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Cameras {

// Registers "CameraReactiveAsset" and "EventSystemReactiveAsset" so data
// files can author them.
void RegisterCameraKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Cameras
