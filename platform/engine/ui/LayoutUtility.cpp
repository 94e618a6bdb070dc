/*
 * Answers size queries by scanning an object's components anew on every call, so a changed element
 * counts at once and nothing needs invalidating. The three size functions pick the width or height
 * getter by axis (0 is horizontal, anything else vertical) and share one selection routine.
 */
#include "platform/engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/ILayoutElement.h"
#include "platform/engine/ui/LayoutElement.h"

namespace Platform::Engine::LayoutUtility {

namespace {

// Selects one value across the components in a single scan. For example, values 40 and 60 at
// priority 0 and -1 at priority 1 give 60.
template <class Property>
float GetProperty(const RectTransform& rect, Property property, float fallback) {
    const GameObject& object = rect.GetGameObject();
    int bestPriority = std::numeric_limits<int>::min();
    float best = fallback;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        auto* element = dynamic_cast<ILayoutElement*>(&component);
        if (element == nullptr || !component.Enabled()) continue;
        float value = property(*element);
        // Has to come before the priority test: a negative value must not raise bestPriority, or
        // it would shut out lower-priority elements that do have a value.
        if (value < 0) continue;
        int priority = element->LayoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetProperty(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : GetProperty(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = axis == 0 ? GetProperty(
                                      rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                : GetProperty(
                                      rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // The two values are selected independently and may come from different elements, so a minimum
    // of 50 beside a preferred size of 30 yields 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : GetProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

// A disabled LayoutElement leaves the object in its parent's layout even with ignoreLayout set.
bool IgnoresLayout(const RectTransform& rect) {
    auto* element = rect.GetComponent<LayoutElement>();
    return element != nullptr && element->Enabled() && element->ignoreLayout;
}

}  // namespace Platform::Engine::LayoutUtility
