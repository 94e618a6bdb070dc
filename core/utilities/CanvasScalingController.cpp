/*
 * Sets the canvas scaler's match value from the screen's shape each time the component is enabled;
 * nothing here follows a change of shape in between.
 */
#include "core/utilities/CanvasScalingController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Screen.h"

namespace Halvex::Utilities {

float CanvasScalingController::GetMatchWidthOrHeight() {
    const Platform::Engine::Screen& screen = Platform::Engine::Screen::Of(Platform::Engine::Engine::RequireCurrent());
    return GetMatchWidthOrHeight(screen.Width(), screen.Height());
}

float CanvasScalingController::GetMatchWidthOrHeight(int screenWidth, int screenHeight) {
    // Integer division would drop the fraction. 1080 by 1920 gives exactly 0.5625, which is not
    // greater, so 0; 1200 by 1920 gives 0.625, so 1.
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    return aspect > ReferenceAspectRatio ? 1.0f : 0.0f;
}

void CanvasScalingController::Reset() {
    canvasScaler = GetComponent<Platform::Engine::CanvasScaler>();
}

void CanvasScalingController::OnEnable() {
    canvasScaler->matchWidthOrHeight = GetMatchWidthOrHeight();
}

}  // namespace Halvex::Utilities
