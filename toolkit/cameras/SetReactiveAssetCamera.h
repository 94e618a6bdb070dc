#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Camera.h"
#include "toolkit/cameras/CameraReactiveAsset.h"

namespace Halvex::Cameras {

// Publishes a camera into its asset when created and keeps it across scene
// loads; with destroyExisting the camera the asset held before is destroyed,
// so a later scene's camera takes the place of an earlier one.
class SetReactiveAssetCamera final : public Platform::Engine::Component {
public:
    // --- Editor-set fields ---
    std::shared_ptr<CameraReactiveAsset> reactiveCamera;
    Platform::Engine::Handle<Platform::Engine::Camera> cameraToSet;
    bool destroyExisting = false;

protected:
    void Awake() override;
};

}  // namespace Halvex::Cameras
