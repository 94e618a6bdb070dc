#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "scenes_ui/onboarding/IOnboardingFlowController.h"

// Onboarding flows and pointers:
//
// Two targets, so pointers need neither saving nor analytics:
// `halvex_scenes_ui_onboarding` (flows, `Halvex::Onboarding`, the active
// handler in `...::Presentation`; kinds `RegisterOnboardingKinds`) and
// `halvex_scenes_ui_onboarding_pointers` (kinds
// `RegisterOnboardingPointerKinds`: the controller asset and the inline
// commands "AddOnboardingPointer" and "RemoveOnboardingPointer").
//
// - A flow's run is a forgotten task over a state object the flow shares with
//   it (the step index, the completion, the start event, the steps), so a step
//   that ignores its token cannot resume into a destroyed controller. Step
//   failures reach the engine log as unhandled, cancellation is quiet. A
//   negative saved step index (only a damaged save has one) fails the run
//   instead of indexing the steps.
// - The flow dictionary is `OnboardingFlowControllerDictionary` (an `Object`,
//   so the asset holds it by `shared_ptr`); lookups of a missing id are
//   `KeyNotFoundException`s naming the id.
// - Saves: `OnboardingFlowSaveDataDictionary` is a `std::map` from id to
//   `shared_ptr<OnboardingFlowSaveData>` (a missing record is 0xFF); `Id` is an
//   optional string so that the unset id writes the null string. The save
//   controller finds the record by id on every change and gives a missing or
//   null entry a new record, since reading a save into the dictionary replaces
//   its records.
// - The analytics controller takes the analytics service's asset and reads its
//   value in `Initialize`.
// - Pointers are keyed by the identity of their anchor observable
//   (`OnboardingPointerAnchorPtr`); the commands use the transform asset itself
//   as that key. The presenter places views while the active camera asset is
//   empty by skipping that frame (as tooltips do). The attention animation
//   plays and stops the default clip of the engine's `LegacyAnimation`.

namespace Halvex::Onboarding {

// An ordered list of asynchronous steps that leads a new player through the
// game. It resumes at the step it was constructed with and runs each step to
// its end before the next, so a flow interrupted by a restart runs its
// unfinished step again.
class OnboardingFlowController final : public IOnboardingFlowController,
                                       public virtual IInitializable,
                                       public virtual Platform::Runtime::IDisposable {
public:
    using Step = std::function<Platform::Tasks::Task<void>(Platform::Tasks::CancellationToken)>;

    // `isAutoCompleted` (may be empty: never) is asked once when the run
    // starts; true completes the flow without running it.
    OnboardingFlowController(std::string id, int currentStepIndex, bool isCompleted,
                             std::function<bool()> isAutoCompleted, std::vector<Step> steps);
    ~OnboardingFlowController() override;

    const std::string& Id() const override { return id; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<int> CurrentStepIndex() const override {
        return state->currentStepIndex;
    }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsCompleted() const override { return state->isCompleted; }
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnStarted() const override { return onStarted; }

    // Starts the run; nobody waits for it. A failing step is reported as an
    // unhandled error of the run on the engine's log, a cancelled one ends
    // the run quietly.
    void Initialize() override;
    // Cancels the run's token.
    void Dispose() override;

private:
    // What the run touches, shared with it: a run that outlives the
    // controller (a step that ignores its token) still finds it alive.
    struct State {
        std::shared_ptr<Platform::Reactive::ReactiveProperty<int>> currentStepIndex;
        std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isCompleted;
        Platform::Reactive::Event<> onStartedEvent;
        std::vector<Step> steps;
    };

    static Platform::Tasks::Task<void> Run(std::shared_ptr<State> state, Platform::Tasks::CancellationToken token);

    std::string id;
    std::function<bool()> isAutoCompleted;
    std::shared_ptr<State> state;
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> onStarted;
    std::optional<Platform::Tasks::CancellationTokenSource> cancellationTokenSource;
};

}  // namespace Halvex::Onboarding
