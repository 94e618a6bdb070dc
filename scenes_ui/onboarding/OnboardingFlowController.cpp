/*
 * Runs a flow's steps one after another in a coroutine and publishes the progress through reactive
 * properties. Initialize takes one of three ways: nothing for a completed flow, completion on the
 * spot when the predicate says so, otherwise Run. After that the controller reaches the run only
 * through the shared state and the token that Dispose cancels.
 */
#include "scenes_ui/onboarding/OnboardingFlowController.h"

#include <string>
#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace Halvex::Onboarding {

OnboardingFlowController::OnboardingFlowController(std::string id, int currentStepIndex, bool isCompleted,
                                                   std::function<bool()> isAutoCompleted, std::vector<Step> steps)
    : id(std::move(id)), isAutoCompleted(std::move(isAutoCompleted)), state(std::make_shared<State>()) {
    state->currentStepIndex = std::make_shared<Platform::Reactive::ReactiveProperty<int>>(currentStepIndex);
    state->isCompleted = std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(isCompleted);
    state->steps = std::move(steps);
    // The event lives in the shared state, which the observable keeps alive.
    onStarted = Platform::Reactive::CreateObservable<Platform::Runtime::Unit>(
        [state = state](std::shared_ptr<Platform::Reactive::IObserver<Platform::Runtime::Unit>> observer) {
            return state->onStartedEvent.Add(
                [observer = std::move(observer)] { observer->OnNext(Platform::Runtime::Unit{}); });
        });
}

OnboardingFlowController::~OnboardingFlowController() = default;

void OnboardingFlowController::Initialize() {
    cancellationTokenSource.emplace();
    if (state->isCompleted->Value()) return;
    // The first test guards the call, since calling an empty std::function throws.
    if (isAutoCompleted && isAutoCompleted()) {
        state->isCompleted->SetValue(true);
        return;
    }
    Run(state, cancellationTokenSource->Token()).Forget();
}

void OnboardingFlowController::Dispose() {
    // Before Initialize there is no token source, hence nothing to cancel.
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
}

Platform::Tasks::Task<void> OnboardingFlowController::Run(std::shared_ptr<State> state,
                                                          Platform::Tasks::CancellationToken token) {
    // The start event is raised after this wait, so listeners that subscribe between Initialize
    // and the resumption still receive it.
    co_await Platform::Tasks::NextFrame(Platform::Engine::FramePhase::Update, token);
    state->onStartedEvent.Raise();
    // With three steps and a saved index of 2, only the last step runs, then the index becomes 3
    // and the loop ends. The cast keeps the comparison signed: unsigned, -1 would count as a huge
    // index, skip the loop and complete the flow.
    while (state->currentStepIndex->Value() < static_cast<int>(state->steps.size())) {
        // Only a damaged save holds a negative index; it must not pick a step.
        if (state->currentStepIndex->Value() < 0)
            throw Platform::Runtime::ArgumentOutOfRangeException("The onboarding flow's step index is negative: " +
                                                                 std::to_string(state->currentStepIndex->Value()));
        // Named before the await (the GCC 12 coroutine temporaries pitfall).
        Platform::Tasks::Task<void> step =
            state->steps[static_cast<std::size_t>(state->currentStepIndex->Value())](token);
        co_await step;
        // Reached only when the step finished; a step that throws leaves the index pointing at
        // itself.
        state->currentStepIndex->SetValue(state->currentStepIndex->Value() + 1);
    }
    state->isCompleted->SetValue(true);
}

}  // namespace Halvex::Onboarding
