/*
 * Resizes a rect during the vertical layout step, deriving one side from the other or both from
 * the parent. Without a rect, a positive ratio or, where needed, a parent with an area, the rect
 * stays as it is.
 */
#include "platform/engine/ui/AspectRatioFitter.h"

#include <algorithm>

namespace Platform::Engine {

void AspectRatioFitter::SetLayoutVertical() {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr || !(aspectRatio > 0)) return;
    switch (aspectMode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, rect->Width() / aspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, rect->Height() * aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            RectTransform* parent = rect->ParentRect();
            if (parent == nullptr) return;
            Vector2 parentSize = parent->GetRect().Size();
            if (parentSize.x <= 0 || parentSize.y <= 0) return;
            // For a 200 x 100 parent and ratio 1, 2 < 1 is false: fitting takes the height and
            // gives 100 x 100, enveloping the width and gives 200 x 200.
            bool widthLimits = (parentSize.x / parentSize.y < aspectRatio) == (aspectMode == AspectMode::FitInParent);
            Vector2 size = widthLimits ? Vector2{parentSize.x, parentSize.x / aspectRatio}
                                       : Vector2{parentSize.y * aspectRatio, parentSize.y};
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetAnchoredPosition({});
            // Stretched anchors make this a difference: 100 x 100 in 200 x 100 is stored as (-100,
            // 0).
            rect->SetSizeDelta(size - parentSize);
            return;
        }
    }
}

}  // namespace Platform::Engine
