#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "scenes_ui/scene_management/IScreenTransition.h"

namespace Halvex::SceneManagement {

// Sequences the three phases of a screen transition and tells which one is
// active; one transition at a time, reused any number of times.
//
// A middle phase whose work fails still runs the complete phase (the screen
// is uncovered again) and returns the object to idle before the transition's
// task fails with that error, so the object stays usable for the next scene
// change.
class ScreenTransition final : public IScreenTransition, public std::enable_shared_from_this<ScreenTransition> {
public:
    ScreenTransition();

    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsStartTransitionActive() const override {
        return isStartTransitionActive;
    }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsCompleteTransitionActive() const override {
        return isCompleteTransitionActive;
    }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsTransitioning() const override { return isTransitioning; }

    // Fails with "Transition is already in progress." while one runs.
    Platform::Tasks::Task<void> OpenTransition(Delay openDelay) override;
    // InvalidOperationException "Cannot add delay when not transitioning."
    // outside a transition.
    void AddDelay(Delay openDelay) override;
    // InvalidOperationException "Cannot await transition when not
    // transitioning." outside a transition.
    Platform::Tasks::Task<void> AwaitTransitionCompletion() override;
    void MarkStartTransitionCompleted() override;
    void MarkCompleteTransitionCompleted() override;

    // Work waiting for the next middle phase.
    std::size_t PendingDelayCount() const { return delays.size(); }

private:
    Platform::Tasks::Task<void> Run(Delay openDelay);
    Platform::Tasks::Task<void> RunMiddlePhase();
    Platform::Tasks::Task<void> RunCompletePhase();

    std::optional<Platform::Tasks::TaskCompletionSource<>> startTransitionCompletionSource;
    std::optional<Platform::Tasks::TaskCompletionSource<>> completeTransitionCompletionSource;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isStartTransitionActive;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isCompleteTransitionActive;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isTransitioning;
    std::vector<Delay> delays;
    std::vector<Platform::Tasks::Task<void>> delayTasks;
};

}  // namespace Halvex::SceneManagement
