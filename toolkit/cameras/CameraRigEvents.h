#pragma once

#include "platform/engine/Engine.h"
#include "platform/reactive/Event.h"

// Cameras:
// - Cameras (`halvex_toolkit_cameras`, `Halvex::Cameras`; kinds
//   "CameraReactiveAsset", "EventSystemReactiveAsset", `RegisterCameraKinds`).
//   The camera rig's global "camera updated" event is `CameraRigEvents::Of(engine)
//   .CameraUpdated()` (an `Event<>` attached to the engine); the rig raises it
//   after moving the camera. `SetReactiveAssetCamera` and `SetUICamera` never
//   destroy the camera they are about to publish or assign (when the asset or
//   the canvas already holds it).
// - The camera rig: `VirtualCamera` components (a `lens` with its
//   orthographic size, a `priority`; the one of highest priority among the
//   live ones is shown, the latest enabled on a tie) are the views; a
//   `CameraRig` on the drawing camera's object copies the live view's
//   position and lens onto that camera in LateUpdate and then raises
//   CameraUpdated. Code that moves or zooms the view moves the virtual
//   camera's object or changes its lens.

namespace Halvex::Cameras {

// The camera rig's one global signal: raised once the rig has moved the
// camera in a frame, so that what follows the camera moves after it. One per
// engine.
class CameraRigEvents final {
public:
    static CameraRigEvents& Of(Platform::Engine::Engine& engine) { return engine.FindOrAttach<CameraRigEvents>(); }

    Platform::Reactive::Event<>& CameraUpdated() { return cameraUpdated; }

private:
    Platform::Reactive::Event<> cameraUpdated;
};

}  // namespace Halvex::Cameras
