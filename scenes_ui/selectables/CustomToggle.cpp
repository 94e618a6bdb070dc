#include "scenes_ui/selectables/CustomToggle.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::Selectables::Presentation {

using Platform::Tasks::CancellationToken;
using Platform::Tasks::CancellationTokenSource;

void CustomToggle::OnEnable() {
    Toggle::OnEnable();
    valueChangedSubscription = onValueChanged.Add([this](bool isOn) { OnValueChanged(isOn); });
}

void CustomToggle::OnDisable() {
    Toggle::OnDisable();
    if (valueChangedSubscription) {
        valueChangedSubscription->Dispose();
        valueChangedSubscription.reset();
    }
    cancellationTokenSource.Cancel();
}

void CustomToggle::Start() {
    Toggle::Start();
    cancellationTokenSource.Cancel();
    ISelectableAnimation& shown = RequireAnimation();
    (IsOn() ? shown.TransitionToSelected(0, CancellationToken::None())
            : shown.TransitionToNormal(0, CancellationToken::None()))
        .Forget();
}

void CustomToggle::OnValueChanged(bool isOn) {
    cancellationTokenSource.Cancel();
    cancellationTokenSource = CancellationTokenSource();
    ISelectableAnimation& shown = RequireAnimation();
    float duration = transitionDuration.Value();
    CancellationToken token = cancellationTokenSource.Token();
    (isOn ? shown.TransitionToSelected(duration, token) : shown.TransitionToNormal(duration, token)).Forget();
}

ISelectableAnimation& CustomToggle::RequireAnimation() const {
    if (!animation) throw Platform::Runtime::NullReferenceException("CustomToggle needs an animation");
    return *animation;
}

}  // namespace Halvex::Selectables::Presentation
