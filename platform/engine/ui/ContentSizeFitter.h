#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/ILayoutController.h"
#include "platform/engine/ui/LayoutUtility.h"

namespace Platform::Engine {

// Sizes its own rect to its layout's minimum or preferred size on each
// axis it fits (for instance a column of messages that grows with them).
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0, horizontalFit); }
    void SetLayoutVertical() override { Fit(1, verticalFit); }
    bool IsSelfController() const override { return true; }

private:
    void Fit(int axis, FitMode mode) {
        auto* rect = GetComponent<RectTransform>();
        if (rect == nullptr || mode == FitMode::Unconstrained) return;
        float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                              : LayoutUtility::GetPreferredSize(*rect, axis);
        rect->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
    }
};

}  // namespace Platform::Engine
