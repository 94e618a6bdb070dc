#pragma once

#include <memory>
#include <vector>

#include "core/reactive_assets/ReactiveAssetReference.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/Event.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "scenes_ui/selectables/ISelectableAnimation.h"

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

    void DoStateTransition(Platform::Engine::SelectionState state, bool instant) override;
    // Runs the transition again for the current state unless
    // ignorePreviousState is false. Throws ArgumentOutOfRangeException for a
    // state outside the five.
    void DoStateTransition(Platform::Engine::SelectionState state, bool instant, bool ignorePreviousState);

    Platform::Engine::SelectionState CurrentState() const { return currentState; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    Platform::Tasks::CancellationTokenSource cancellationTokenSource;
    Platform::Engine::SelectionState currentState = Platform::Engine::SelectionState::Normal;
};

}  // namespace Halvex::Selectables::Presentation
