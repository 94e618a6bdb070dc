/*
 * Turns the toolkit's selection states into animation transitions. A change passes the repeat and
 * range checks, is recorded, cancels the running transition, starts the new one and is then handed
 * to the linked buttons. The two-argument call replays even an unchanged state, and Start uses the
 * same path to show the initial one.
 */
#include "scenes_ui/selectables/CustomButton.h"

#include <string>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Selectables::Presentation {

using Platform::Engine::SelectionState;
using Platform::Engine::StateTransition;
using Platform::Tasks::Task;

void CustomButton::DoStateTransition(SelectionState state, StateTransition transition) {
    DoStateTransition(state, transition, IgnorePreviousState::Yes);
}

void CustomButton::DoStateTransition(SelectionState state, StateTransition transition,
                                     IgnorePreviousState ignorePreviousState) {
    // Returning before CancelAll leaves a transition already heading for this state running.
    if (state == currentState && ignorePreviousState == IgnorePreviousState::No) return;
    // Checked before anything changes, so a bad value leaves the state and the running transition
    // as they were.
    if (static_cast<int>(state) < 0 || static_cast<int>(state) > static_cast<int>(SelectionState::Disabled)) {
        throw Platform::Runtime::ArgumentOutOfRangeException("state " + std::to_string(static_cast<int>(state)) +
                                                             " is not a selection state");
    }
    currentState = state;
    transitions.CancelAll();

    if (state == SelectionState::Pressed) onPointerDown.Raise();

    if (animation) {
        // Zero makes a SelectableAnimation sample its end value once, without waiting for a frame.
        float duration = transition == StateTransition::Instant ? 0.0f : transitionDuration.Value();
        auto token = transitions.Token();
        Task<void> running;
        switch (state) {
            case SelectionState::Normal:
                running = animation->TransitionToNormal(duration, token);
                break;
            case SelectionState::Highlighted:
                running = animation->TransitionToHighlighted(duration, token);
                break;
            case SelectionState::Pressed:
                running = animation->TransitionToPressed(duration, token);
                break;
            case SelectionState::Selected:
                running = animation->TransitionToSelected(duration, token);
                break;
            case SelectionState::Disabled:
                running = animation->TransitionToDisabled(duration, token);
                break;
        }
        transitions.Run(running);
    }

    for (const auto& other : otherButtonsToTransition) {
        // The two-argument call replays even on a button already in this state, so a cycle of
        // links would recurse without end.
        if (CustomButton* button = other.Get()) button->DoStateTransition(state, transition);
    }
}

void CustomButton::Start() {
    Button::Start();
    // Yes is needed here: currentState begins as Normal, so No would return without showing it.
    DoStateTransition(currentState, StateTransition::Instant, IgnorePreviousState::Yes);
}

void CustomButton::OnDisable() {
    Button::OnDisable();
    transitions.CancelAll();
}

}  // namespace Halvex::Selectables::Presentation
