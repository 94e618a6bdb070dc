#pragma once

#include "platform/engine/ui/Rect.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Vector2.h"

namespace Halvex::UI {

// A scroll view whose content can be shifted under a running drag, as a
// recycling list does when it adds or drops cells at an end.
class RecyclableScrollView : public Platform::Engine::ScrollRect {
public:
    // Moves the content by `delta` and shifts the drag's start and the
    // previous frame's record along, so a drag goes on smoothly and the
    // shift is not taken as a scroll (no inertia from it).
    void ChangeAnchoredPosition(Platform::Engine::Vector2 delta);

    // The viewport's rectangle in world space, from its bottom-left and
    // top-right corners.
    Platform::Engine::Rect ViewportWorldRect() const;
};

}  // namespace Halvex::UI
