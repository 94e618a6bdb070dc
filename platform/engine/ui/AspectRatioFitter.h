#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/ILayoutController.h"
#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine {

// Keeps its own rect at width / height = aspectRatio: one side follows the
// other, or the rect fits inside (or covers) its parent, centred.
class AspectRatioFitter : public Component, public ILayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;
    bool IsSelfController() const override { return true; }
};

}  // namespace Platform::Engine
