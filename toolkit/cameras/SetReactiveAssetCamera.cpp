/*
 * Swaps the camera held by a shared asset for this component's own: the old one is destroyed first
 * if asked, then the new one is published and its object kept across scene loads.
 */
#include "toolkit/cameras/SetReactiveAssetCamera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cameras {

void SetReactiveAssetCamera::Awake() {
    if (!reactiveCamera) throw Platform::Runtime::NullReferenceException("SetReactiveAssetCamera has no camera asset");
    Platform::Engine::Handle<Platform::Engine::Camera> existing = reactiveCamera->Value();
    // The asset may already hold this very camera: it must survive.
    if (destroyExisting && existing && existing != cameraToSet) GetEngine().Destroy(existing->GetGameObject());
    // An unset cameraToSet is published too, so the asset then holds an empty handle.
    reactiveCamera->SetValue(cameraToSet);
    if (cameraToSet) Platform::Engine::SceneSystem::Of(GetEngine()).DontDestroyOnLoad(cameraToSet->GetGameObject());
}

}  // namespace Halvex::Cameras
