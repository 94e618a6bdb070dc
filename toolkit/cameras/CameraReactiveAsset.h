#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/engine/ui/Camera.h"

namespace Halvex::Cameras {

class CameraReactiveAsset final : public ReactiveAssets::ReactiveAsset<Platform::Engine::Camera> {
public:
    // The name of the asset that holds the shared UI camera.
    static constexpr const char* UICameraAssetName = "ActiveUICamera";
};

}  // namespace Halvex::Cameras
