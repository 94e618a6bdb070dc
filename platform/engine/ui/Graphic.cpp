/*
 * Finds a graphic's layout rect and canvas afresh at each call; nothing is cached, so callers must
 * handle null.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine {

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(IncludeInactive::Yes);
}

}  // namespace Platform::Engine
