/*
 * Copies the live virtual camera's lens size and position onto the rig's own object, then
 * announces the move.
 */
#include "toolkit/cameras/CameraRig.h"

#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Transform.h"
#include "toolkit/cameras/CameraRigEvents.h"
#include "toolkit/cameras/VirtualCamera.h"

namespace Halvex::Cameras {

void CameraRig::Apply() {
    VirtualCamera* view = VirtualCamera::Live(GetEngine());
    if (view == nullptr) return;
    if (auto* camera = GetComponent<Platform::Engine::Camera>()) camera->orthographicSize = view->lens.OrthographicSize;
    auto* own = GetComponent<Platform::Engine::Transform>();
    const Platform::Engine::Transform* source = view->ViewTransform();
    // A virtual camera on or beneath the rig's object can resolve to the rig's own transform,
    // which needs no copy.
    if (own != nullptr && source != nullptr && source != own) own->SetPosition(source->Position());
    // Comes last because ParallaxBackground reads the camera's position in its handler.
    CameraRigEvents::Of(GetEngine()).CameraUpdated().Raise();
}

}  // namespace Halvex::Cameras
