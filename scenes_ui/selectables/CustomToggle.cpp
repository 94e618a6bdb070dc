/*
 * Follows the toggle's value with animations: Start snaps to the current look, and later changes
 * blend over transitionDuration. Changes are heard between OnEnable and OnDisable, and each new
 * transition first cancels the running one.
 */
#include "scenes_ui/selectables/CustomToggle.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::Selectables::Presentation {

using Platform::Tasks::CancellationToken;

void CustomToggle::OnEnable() {
    Toggle::OnEnable();
    valueChangedSubscription = onValueChanged.Add([this](bool isOn) { OnValueChanged(isOn); });
}

void CustomToggle::OnDisable() {
    Toggle::OnDisable();
    if (valueChangedSubscription) {
        // Pairs with the Add in OnEnable, so a re-enabled toggle holds one subscription.
        valueChangedSubscription->Dispose();
        valueChangedSubscription.reset();
    }
    transitions.CancelAll();
}

void CustomToggle::Start() {
    Toggle::Start();
    // A value change between OnEnable and Start may already have a blend running.
    transitions.CancelAll();
    ISelectableAnimation& shown = RequireAnimation();
    const CancellationToken token = transitions.Token();
    transitions.Run(IsOn() ? shown.TransitionToSelected(0, token) : shown.TransitionToNormal(0, token));
}

void CustomToggle::OnValueChanged(bool isOn) {
    transitions.CancelAll();
    ISelectableAnimation& shown = RequireAnimation();
    float duration = transitionDuration.Value();
    const CancellationToken token = transitions.Token();
    transitions.Run(isOn ? shown.TransitionToSelected(duration, token) : shown.TransitionToNormal(duration, token));
}

ISelectableAnimation& CustomToggle::RequireAnimation() const {
    // Callers cancel first, so the old transition is stopped even when this throws.
    if (!animation) throw Platform::Runtime::NullReferenceException("CustomToggle needs an animation");
    return *animation;
}

}  // namespace Halvex::Selectables::Presentation
