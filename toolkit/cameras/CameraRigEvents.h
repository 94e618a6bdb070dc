#pragma once

#include "platform/engine/Engine.h"
#include "platform/reactive/Event.h"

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
