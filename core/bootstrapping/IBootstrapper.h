#pragma once

#include <memory>
#include <vector>

#include "platform/reactive/Event.h"
#include "platform/runtime/Object.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Halvex::Bootstrapping {

class BootstrappingContainer;

// One asynchronous start-up step. Steps form a tree: the runner runs the
// entry step, and every step runs its sub-steps itself.
class IBootstrapper : public virtual Platform::Runtime::Object {
public:
    // Raised when a run starts.
    virtual Platform::Reactive::Event<>& OnStartRunning() = 0;
    // Raised with the run's duration in real seconds when a run completes.
    virtual Platform::Reactive::Event<float>& OnCompletedInSeconds() = 0;
    // Completes when the step's current run has finished; a new run or a
    // reset replaces it (an awaiter of the replaced one is never resumed).
    virtual Platform::Tasks::Task<void> CompletedTask() const = 0;
    virtual bool IsCompleted() const = 0;
    // Whether the start-up timeout must wait while this step is the entry.
    virtual bool NeverTimeout() const = 0;
    virtual void Reset() = 0;
    // Runs the step once with the run's container. The token is handed on
    // to the step's body unchanged.
    virtual Platform::Tasks::Task<void> Run(std::shared_ptr<BootstrappingContainer> container,
                                            Platform::Tasks::CancellationToken cancellationToken) = 0;
    // The steps this one runs and that share its reset and its timeout rule.
    virtual std::vector<std::shared_ptr<IBootstrapper>> GetNestedBootstrappers() const = 0;
};

}  // namespace Halvex::Bootstrapping
