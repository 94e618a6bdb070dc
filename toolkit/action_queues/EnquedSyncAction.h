#pragma once

#include <functional>

#include "platform/tasks/Task.h"
#include "toolkit/action_queues/EnqeuedAction.h"

namespace Halvex::ActionQueues {

// A pooled entry that runs a plain action; its work is over when Run returns.
class EnquedSyncAction final : public EnqeuedAction<void> {
public:
    using ReturnToPool = std::function<void(EnquedSyncAction*)>;

    void OnSpawned(std::function<void()> action, ReturnToPool returnToPool);

    // Invokes the action, completes the caller's task, goes back to the pool
    // and returns a completed task. An action that throws fails the caller's
    // task instead; the entry still goes back.
    Platform::Tasks::Task<void> Run() override;

private:
    std::function<void()> action;
    ReturnToPool returnToPool;
    // Made once per entry, so a synchronous run allocates nothing.
    Platform::Tasks::Task<void> completed = Platform::Tasks::CompletedTask();
};

}  // namespace Halvex::ActionQueues
