/*
 * Shifts a background sideways in proportion to the camera's distance from the background's
 * starting point. Awake records that point, OnModelChanged stores the camera and subscribes to the
 * rig's signal, and each signal recomputes the position.
 */
#include "toolkit/cameras/Presentation/ParallaxBackground.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Transform.h"
#include "platform/runtime/Exceptions.h"
#include "toolkit/cameras/CameraRigEvents.h"

namespace Halvex::Cameras::Presentation {

namespace {

Platform::Engine::Transform& TransformOf(const Platform::Engine::Component& component) {
    auto* transform = component.GetGameObject().GetComponent<Platform::Engine::Transform>();
    if (transform == nullptr)
        throw Platform::Runtime::InvalidOperationException("A parallax background needs a transform on its object");
    return *transform;
}

}  // namespace

void ParallaxBackground::Awake() {
    // Stays fixed from here on: each update starts from this point rather than from the last
    // position, so rounding errors do not build up.
    initialPosition = TransformOf(*this).Position();
}

void ParallaxBackground::OnModelChanged(const Platform::Engine::Handle<Platform::Engine::Camera>& camera) {
    followed = camera;
    ModelSubscriptions().Add(CameraRigEvents::Of(GetEngine()).CameraUpdated().Add([this] { OnCameraUpdated(); }));
}

void ParallaxBackground::OnCameraUpdated() {
    // Destroyed since it was given: there is nothing to follow.
    if (!followed) return;
    const float cameraX = followed->Position().x;
    // With a start of 2, a camera at 10 and a strength of 0.5, x is 2 + 8 * 0.5 = 6.
    const float x = initialPosition.x + (cameraX - initialPosition.x) * parallaxEffectStrength;
    TransformOf(*this).SetPosition({x, initialPosition.y, initialPosition.z});
}

}  // namespace Halvex::Cameras::Presentation
