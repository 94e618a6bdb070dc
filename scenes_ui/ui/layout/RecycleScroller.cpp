/*
 * Decides whether a cell is in or out of view by testing two opposite corners with one shared
 * point test.
 */
#include "scenes_ui/ui/layout/RecycleScroller.h"

namespace Halvex::UI {

namespace {

// With a view from 0 to 100, a corner at 0 is inside and one at 100 is not.
bool Inside(const Platform::Engine::Rect& view, float x, float y) {
    return x >= view.XMin() && x < view.XMax() && y >= view.YMin() && y < view.YMax();
}

}  // namespace

bool IsRectFullyInFrame(const Platform::Engine::RectTransform& cell, const Platform::Engine::Rect& view) {
    auto corners = cell.GetWorldCorners();
    return Inside(view, corners[0].x, corners[0].y) && Inside(view, corners[2].x, corners[2].y);
}

// Not the negation of IsRectFullyInFrame: a cell with one corner inside and one outside fails both
// tests.
bool IsRectFullyOutOfFrame(const Platform::Engine::RectTransform& cell, const Platform::Engine::Rect& view) {
    auto corners = cell.GetWorldCorners();
    return !Inside(view, corners[0].x, corners[0].y) && !Inside(view, corners[2].x, corners[2].y);
}

}  // namespace Halvex::UI
