#pragma once

#include <functional>

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"

namespace Halvex::SceneManagement {

// Covers the screen while scenes change, in three phases: a start phase
// (covering animation), a middle phase in which the covered work runs, and a
// complete phase (uncovering animation). The phases' animations belong to a
// presenter, which marks each phase completed when its animation ends.
class IScreenTransition : public virtual Platform::Runtime::Object {
public:
    using Delay = std::function<Platform::Tasks::Task<void>()>;

    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsStartTransitionActive() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsCompleteTransitionActive() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsTransitioning() const = 0;
    // Runs one transition with openDelay as work of its middle phase.
    virtual Platform::Tasks::Task<void> OpenTransition(Delay openDelay) = 0;
    // Adds work to the running transition's next middle phase.
    virtual void AddDelay(Delay openDelay) = 0;
    // Completes when the running transition ends.
    virtual Platform::Tasks::Task<void> AwaitTransitionCompletion() = 0;
    virtual void MarkStartTransitionCompleted() = 0;
    virtual void MarkCompleteTransitionCompleted() = 0;
};

}  // namespace Halvex::SceneManagement
