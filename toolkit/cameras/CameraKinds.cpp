/*
 * Ties two asset classes to the kind names used in data files, so each string must match what
 * those files contain.
 */
#include "toolkit/cameras/CameraKinds.h"

#include "toolkit/cameras/CameraReactiveAsset.h"
#include "toolkit/cameras/EventSystemReactiveAsset.h"

namespace Halvex::Cameras {

void RegisterCameraKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<CameraReactiveAsset>("CameraReactiveAsset");
    kinds.Register<EventSystemReactiveAsset>("EventSystemReactiveAsset");
}

}  // namespace Halvex::Cameras
