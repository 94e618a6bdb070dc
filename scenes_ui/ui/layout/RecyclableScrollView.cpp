/*
 * Keeps the base scroll view's own bookkeeping in step when content is moved from outside, and
 * turns the view's world corners into a rectangle.
 */
#include "scenes_ui/ui/layout/RecyclableScrollView.h"

namespace Halvex::UI {

using Platform::Engine::Rect;
using Platform::Engine::Vector2;

void RecyclableScrollView::ChangeAnchoredPosition(Vector2 delta) {
    if (auto* rect = content.Get()) rect->SetAnchoredPosition(rect->AnchoredPosition() + delta);
    contentStartPosition = contentStartPosition + delta;
    // Must come last, so that the record takes in the moved position, not the old one.
    UpdatePrevData();
}

Rect RecyclableScrollView::ViewportWorldRect() const {
    auto* view = ViewRect();
    if (view == nullptr) return {};
    auto corners = view->GetWorldCorners();
    return Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

}  // namespace Halvex::UI
