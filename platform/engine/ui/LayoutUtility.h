#pragma once

#include "platform/engine/ui/RectTransform.h"

// The sizes layout asks of an object: of its enabled layout elements, the
// highest priority that has an opinion (a value of 0 or more) decides, the
// largest value among equals; without any the size is 0. A preferred size is
// never below the minimum.
namespace Platform::Engine::LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

inline float GetMinWidth(const RectTransform& rect) {
    return GetMinSize(rect, 0);
}
inline float GetMinHeight(const RectTransform& rect) {
    return GetMinSize(rect, 1);
}
inline float GetPreferredWidth(const RectTransform& rect) {
    return GetPreferredSize(rect, 0);
}
inline float GetPreferredHeight(const RectTransform& rect) {
    return GetPreferredSize(rect, 1);
}
inline float GetFlexibleWidth(const RectTransform& rect) {
    return GetFlexibleSize(rect, 0);
}
inline float GetFlexibleHeight(const RectTransform& rect) {
    return GetFlexibleSize(rect, 1);
}

// Whether a LayoutElement takes the object out of its parent's layout.
bool IgnoresLayout(const RectTransform& rect);

}  // namespace Platform::Engine::LayoutUtility
