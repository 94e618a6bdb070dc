#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/CanvasScaler.h"

namespace Halvex::Utilities {

// Lets a canvas follow the screen's shape: screens wider than 9:16 portrait
// match the reference height, 9:16 and narrower ones the reference width.
class CanvasScalingController : public Platform::Engine::Component {
public:
    static constexpr float ReferenceAspectRatio = 0.5625f;

    // --- Editor-set field ---
    // The canvas scaler of the same object.
    Platform::Engine::Handle<Platform::Engine::CanvasScaler> canvasScaler;

    // 1 when the current screen's width / height (in pixels, divided as
    // floats) is greater than 0.5625, otherwise 0.
    static float GetMatchWidthOrHeight();
    static float GetMatchWidthOrHeight(int screenWidth, int screenHeight);

    // Editor reset: `canvasScaler` becomes the scaler of this object.
    void Reset();

protected:
    void OnEnable() override;
};

}  // namespace Halvex::Utilities
