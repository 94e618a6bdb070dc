#include "scenes_ui/selectables/CustomButton.h"

#include <string>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Selectables::Presentation {

using Platform::Engine::SelectionState;
using Platform::Tasks::CancellationTokenSource;
using Platform::Tasks::Task;

void CustomButton::DoStateTransition(SelectionState state, bool instant) {
    DoStateTransition(state, instant, true);
}

void CustomButton::DoStateTransition(SelectionState state, bool instant, bool ignorePreviousState) {
    if (state == currentState && !ignorePreviousState) return;
    if (static_cast<int>(state) < 0 || static_cast<int>(state) > static_cast<int>(SelectionState::Disabled)) {
        throw Platform::Runtime::ArgumentOutOfRangeException("state " + std::to_string(static_cast<int>(state)) +
                                                             " is not a selection state");
    }
    currentState = state;
    cancellationTokenSource.Cancel();
    cancellationTokenSource = CancellationTokenSource();

    if (state == SelectionState::Pressed) onPointerDown.Raise();

    if (animation) {
        float duration = instant ? 0.0f : transitionDuration.Value();
        auto token = cancellationTokenSource.Token();
        Task<void> transition;
        switch (state) {
            case SelectionState::Normal:
                transition = animation->TransitionToNormal(duration, token);
                break;
            case SelectionState::Highlighted:
                transition = animation->TransitionToHighlighted(duration, token);
                break;
            case SelectionState::Pressed:
                transition = animation->TransitionToPressed(duration, token);
                break;
            case SelectionState::Selected:
                transition = animation->TransitionToSelected(duration, token);
                break;
            case SelectionState::Disabled:
                transition = animation->TransitionToDisabled(duration, token);
                break;
        }
        transition.Forget();
    }

    for (const auto& other : otherButtonsToTransition) {
        if (CustomButton* button = other.Get()) button->DoStateTransition(state, instant);
    }
}

void CustomButton::Start() {
    Button::Start();
    DoStateTransition(currentState, true, true);
}

void CustomButton::OnDisable() {
    Button::OnDisable();
    cancellationTokenSource.Cancel();
}

}  // namespace Halvex::Selectables::Presentation
