#include "toolkit/cameras/SetUICamera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cameras {

void SetUICamera::Start() {
    if (!uiCamera) throw Platform::Runtime::NullReferenceException("SetUICamera has no camera asset");
    if (!canvas) throw Platform::Runtime::NullReferenceException("SetUICamera has no canvas");
    // The current camera arrives inside the call.
    subscription = uiCamera->Subscribe(
        [this](const Platform::Engine::Handle<Platform::Engine::Camera>& camera) { OnCameraChanged(camera); });
}

void SetUICamera::OnCameraChanged(const Platform::Engine::Handle<Platform::Engine::Camera>& camera) {
    if (!canvas) return;
    Platform::Engine::Handle<Platform::Engine::Camera>& current = canvas->worldCamera;
    // The canvas may already draw through the new camera: that one stays.
    if (deleteExistingCamera && current && current != camera) GetEngine().Destroy(current->GetGameObject());
    current = camera;
}

void SetUICamera::OnDestroy() {
    if (subscription) subscription->Dispose();
    subscription.reset();
}

}  // namespace Halvex::Cameras
