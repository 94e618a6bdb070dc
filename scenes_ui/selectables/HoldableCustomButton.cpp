/*
 * Repeats the click while the pointer holds the button. A press that finds it active and
 * interactable starts the hold, Update counts time toward each repeat, and Release resets the hold
 * on pointer up or disabling.
 */
#include "scenes_ui/selectables/HoldableCustomButton.h"

#include "platform/engine/Engine.h"

namespace Halvex::Selectables::Presentation {

void HoldableCustomButton::OnPointerDown(Platform::Engine::PointerEventData& eventData) {
    CustomButton::OnPointerDown(eventData);
    if (IsActive() && IsInteractable()) isHeld.SetValue(true);
}

void HoldableCustomButton::OnPointerUp(Platform::Engine::PointerEventData& eventData) {
    CustomButton::OnPointerUp(eventData);
    Release();
}

void HoldableCustomButton::OnDisable() {
    CustomButton::OnDisable();
    Release();
}

void HoldableCustomButton::Release() {
    isHeld.SetValue(false);
    timer = 0;
    holdClickCount = 0;
}

void HoldableCustomButton::Update() {
    if (!isHeld.Value()) return;
    timer += GetEngine().Time().DeltaTime();
    // The whole-number block index, not a fraction of a block.
    int block = heldAmountMaxCurve == 0 ? 0 : holdClickCount / heldAmountMaxCurve;
    // With heldAmountMaxCurve at 10, counts 0 to 9 read the curve at 0 and count 10 reads it at 1.
    if (timer >= holdTimeCurve.Evaluate(static_cast<float>(block))) {
        Invoke();
        timer = 0;
        ++holdClickCount;
    }
}

}  // namespace Halvex::Selectables::Presentation
