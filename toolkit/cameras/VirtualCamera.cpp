/*
 * Tracks enabled virtual cameras per engine and picks the one to show. OnEnable appends and
 * OnDisable removes, so list order is enabling order, which the choice between equal priorities
 * relies on.
 */
#include "toolkit/cameras/VirtualCamera.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::Cameras {

VirtualCamera* VirtualCamera::Live(Platform::Engine::Engine& engine) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCameraRegistry::Of(engine).Live()) {
        // The >= lets a later entry win a tie: with priorities 10, 20, 20 the third camera is
        // chosen.
        if (best == nullptr || camera->priority >= best->priority) best = camera;
    }
    return best;
}

Platform::Engine::Transform* VirtualCamera::ViewTransform() const {
    return GetComponentInParent<Platform::Engine::Transform>(Platform::Engine::IncludeInactive::Yes);
}

void VirtualCamera::OnEnable() {
    VirtualCameraRegistry::Of(GetEngine()).Add(*this);
}

void VirtualCamera::OnDisable() {
    VirtualCameraRegistry::Of(GetEngine()).Remove(*this);
}

VirtualCameraRegistry& VirtualCameraRegistry::Of(Platform::Engine::Engine& engine) {
    return engine.FindOrAttach<VirtualCameraRegistry>();
}

void VirtualCameraRegistry::Remove(const VirtualCamera& camera) {
    // Erasing keeps the order of the remaining cameras; one that is not listed is ignored.
    auto found = std::find(live.begin(), live.end(), &camera);
    if (found != live.end()) live.erase(found);
}

}  // namespace Halvex::Cameras
