#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"

namespace Halvex::Cragwight::Scenes {

// Shows a fraction (0 to 1) as the fill amount of a filled image: the view
// that the start-up loading-bar presenter drives.
class ImageFillBar final : public ReactiveAssets::ReactiveAssetReferenceComponent<float> {
public:
    Platform::Engine::Handle<Platform::Engine::Image> fill;

protected:
    void OnModelChanged(const float& value) override {
        if (fill) fill->SetFillAmount(value);
    }
};

}  // namespace Halvex::Cragwight::Scenes
