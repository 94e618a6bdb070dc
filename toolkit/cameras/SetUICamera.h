#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/reactive/Disposable.h"
#include "toolkit/cameras/CameraReactiveAsset.h"

namespace Halvex::Cameras {

// Gives a canvas its rendering camera from the shared UI camera asset and
// follows every change of it. With deleteExistingCamera the canvas's
// previous camera is destroyed when replaced.
class SetUICamera final : public Platform::Engine::Component {
public:
    // --- Editor-set fields ---
    std::shared_ptr<CameraReactiveAsset> uiCamera;
    Platform::Engine::Handle<Platform::Engine::Canvas> canvas;
    bool deleteExistingCamera = true;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCameraChanged(const Platform::Engine::Handle<Platform::Engine::Camera>& camera);

    Platform::Reactive::DisposablePtr subscription;
};

}  // namespace Halvex::Cameras
