#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Vector2.h"

namespace Platform::Engine {

// How a canvas on the same object scales with the screen.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // ConstantPixelSize: canvas units per pixel.
    float scaleFactor = 1;
    // ScaleWithScreenSize: the design size, and how far the scale follows
    // the width (0) or the height (1), blended logarithmically.
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

    float ComputeScaleFactor(int screenWidth, int screenHeight) const {
        if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
        if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
        float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
        float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
        float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        return std::exp2(logWidth + (logHeight - logWidth) * match);
    }
};

}  // namespace Platform::Engine
