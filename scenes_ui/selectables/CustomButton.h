#pragma once

#include <memory>
#include <vector>

#include "core/reactive_assets/ReactiveAssetReference.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/Event.h"
#include "platform/tasks/TaskScope.h"
#include "scenes_ui/selectables/ISelectableAnimation.h"

// Custom buttons and toggles:
// - `CustomButton`/`CustomToggle` replace the toolkit's tint entirely; a
//   button's transitions are forgotten tasks cancelled by the next state or
//   by disabling. `CustomToggle` without an animation throws
//   `NullReferenceException` (logged by the engine) at start and on change.

namespace Halvex::Selectables::Presentation {

// A button that shows its interaction states through its own animation
// instead of a tint, and mirrors every state it takes onto other buttons.
// The mirroring lists must not form a cycle.
class CustomButton : public Platform::Engine::Button {
public:
    // Seconds a state change takes.
    ReactiveAssets::ReactiveAssetReference<float> transitionDuration;
    // Optional: without one the button only mirrors its state.
    std::shared_ptr<ISelectableAnimation> animation;
    std::vector<Platform::Engine::Handle<CustomButton>> otherButtonsToTransition;
    // Raised on entering the pressed state, before its animation starts.
    Platform::Reactive::Event<> onPointerDown;

    // Whether a transition to the state already shown runs again.
    enum class IgnorePreviousState : bool { No, Yes };

    void DoStateTransition(Platform::Engine::SelectionState state,
                           Platform::Engine::StateTransition transition) override;
    // Runs the transition again for the current state unless
    // IgnorePreviousState::No. Throws ArgumentOutOfRangeException for a
    // state outside the five.
    void DoStateTransition(Platform::Engine::SelectionState state, Platform::Engine::StateTransition transition,
                           IgnorePreviousState ignorePreviousState);

    Platform::Engine::SelectionState CurrentState() const { return currentState; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    Platform::Engine::SelectionState currentState = Platform::Engine::SelectionState::Normal;
    // The running transition: the next state or disabling cancels it.
    Platform::Tasks::TaskScope transitions;
};

}  // namespace Halvex::Selectables::Presentation
