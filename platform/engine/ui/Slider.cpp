/*
 * Keeps a number inside a range and mirrors it in the anchors of the fill and handle rects.
 * Changes to the value or range go through Set, which clamps, updates the anchors and then may
 * raise onValueChanged. A press or drag takes the reverse path: UpdateDrag measures the pointer as
 * a fraction of ClickRect, and SetNormalizedValue turns that into a value for Set.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Platform::Engine {

void Slider::SetMinValue(float newMin) {
    minValue = newMin;
    Set(value, Notify::Yes);
}

void Slider::SetMaxValue(float newMax) {
    maxValue = newMax;
    Set(value, Notify::Yes);
}

void Slider::SetWholeNumbers(bool newWhole) {
    wholeNumbers = newWhole;
    Set(value, Notify::Yes);
}

float Slider::ClampValue(float input) const {
    // std::clamp needs its low bound first, so the bounds are sorted to allow minValue above
    // maxValue.
    float clamped = std::clamp(input, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(clamped) : clamped;
}

float Slider::Value() const {
    return ClampValue(value);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A range from 10 down to 0 still works: value 4 gives (4
    // - 10) / (0 - 10) = 0.6.
    if (minValue == maxValue) return 0;
    return std::clamp((Value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * normalized);
}

void Slider::Set(float input, Notify notify) {
    float clamped = ClampValue(input);
    bool changed = clamped != value;
    value = clamped;
    // Runs even for an unchanged value, because the range may have moved: 5 in 0 to 10 fills half,
    // but a quarter once the maximum is 20. It comes before the event, so listeners find the
    // anchors up to date.
    UpdateVisuals();
    if (changed && notify == Notify::Yes) onValueChanged.Raise(value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value, Notify::No);
}

void Slider::UpdateVisuals() {
    float normalized = NormalizedValue();
    int axis = Axis();
    auto setAxis = [axis](Vector2 v, float component) {
        (axis == 0 ? v.x : v.y) = component;
        return v;
    };
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 anchorMin = setAxis(fill->AnchorMin(), 0), anchorMax = setAxis(fill->AnchorMax(), 1);
        // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        if (Reversed()) {
            anchorMin = setAxis(anchorMin, 1 - normalized);
        } else {
            anchorMax = setAxis(anchorMax, normalized);
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        float at = Reversed() ? 1 - normalized : normalized;
        handle->SetAnchorMin(setAxis(handle->AnchorMin(), at));
        handle->SetAnchorMax(setAxis(handle->AnchorMax(), at));
    }
}

RectTransform* Slider::ClickRect() const {
    // The parent is measured because the fill's own anchors move with the value.
    if (RectTransform* fill = fillRect.Get(); fill != nullptr && fill->ParentRect() != nullptr)
        return fill->ParentRect();
    if (RectTransform* handle = handleRect.Get(); handle != nullptr && handle->ParentRect() != nullptr)
        return handle->ParentRect();
    return GetComponent<RectTransform>();
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = ClickRect();
    if (area == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                  eventData.PressEventCamera(), local))
        return;
    Rect rect = area->GetRect();
    int axis = Axis();
    float size = axis == 0 ? rect.width : rect.height;
    if (size <= 0) return;
    // Distance from the rect's low edge: with rect.x -100, width 200 and local.x 50 this is 150,
    // giving 0.75, or 0.25 when reversed.
    float along = axis == 0 ? local.x - rect.x : local.y - rect.y;
    float normalized = std::clamp(along / size, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - normalized : normalized);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsActive() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActive() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace Platform::Engine
