#pragma once

#include "platform/reactive/ReactiveProperty.h"
#include "platform/tweening/AnimationCurve.h"
#include "scenes_ui/selectables/CustomButton.h"

namespace Halvex::Selectables::Presentation {

// A custom button that keeps clicking while it is held: the pause before
// each repeat is read from holdTimeCurve at the number of whole blocks of
// heldAmountMaxCurve repeats made so far, so repeats can speed up block by
// block. The click on release is the button's own.
class HoldableCustomButton : public CustomButton {
public:
    int heldAmountMaxCurve = 10;
    // Seconds between repeats, by block.
    Platform::Tweening::AnimationCurve holdTimeCurve;

    const Platform::Reactive::IReadOnlyReactiveProperty<bool>& IsHeld() const { return isHeld; }
    int HoldClickCount() const { return holdClickCount; }

    void OnPointerDown(Platform::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Platform::Engine::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Release();

    Platform::Reactive::ReactiveProperty<bool> isHeld{false};
    float timer = 0;
    int holdClickCount = 0;
};

}  // namespace Halvex::Selectables::Presentation
