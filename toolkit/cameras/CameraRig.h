#pragma once

#include "platform/engine/Component.h"

namespace Halvex::Cameras {

// Sits on the object of the camera that draws the world. After the frame's
// updates (LateUpdate) it gives that camera the position and the lens of the
// live virtual camera, then raises the rig's CameraUpdated signal, so that
// what follows the camera moves after it. Nothing changes while no virtual
// camera is live. The camera's object needs a transform.
class CameraRig final : public Platform::Engine::Component {
public:
    // Applies the live virtual camera now (LateUpdate does it every frame).
    void Apply();

protected:
    void LateUpdate() override { Apply(); }
};

}  // namespace Halvex::Cameras
