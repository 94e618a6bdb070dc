#pragma once

#include <memory>
#include <vector>

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "toolkit/action_queues/IActionQueue.h"

// Shared queue machinery and the parallel queue:
// Shared queue machinery. Both queues are `IActionQueue`s over the same
// pooled entries (`EnqeuedActionPools`), the same blocking
// (`detail::QueueBlocking`: external flag or any of the given queues running,
// polled once per frame at update while it holds), the same release
// (`detail::BatchRelease<Owner>`: the embedded post-late-update waiter that the
// batch-opening `Enqueue` schedules and that holds the queue's state until it
// has released) and the same failure rule (an entry's failure goes to its
// caller's task; anything that still escapes is logged and the loop goes on).
// Only the batch and the run loop differ.
//
// `ParallelActionQueue`. The batch and the released groups are flat
// vectors of (priority as float, group list) kept sorted; the key is the
// priority itself, with no nudging. Group lists come from a pool of lists and
// go back once their group has run, so steady use allocates no list. A release
// moves each batch group into the waiting groups under its key; where a group
// of that priority is already waiting (released earlier, not started) the new
// entries join it, after its own. The run loop takes the lowest group, calls
// `Run` on every entry in list order (each runs up to its first wait before the
// next starts) and then awaits the entries' tasks one by one: entry tasks never
// fail, so this ends exactly when the last has ended, as a when-all would, with
// no allocation. A group that has started is never joined or interrupted.

namespace Halvex::ActionQueues {

// Runs entries of equal priority together. Entries enqueued during a frame
// form one batch, released after the frame's late update (the post-late-
// update phase); each priority of the batch is one group. Groups run one at
// a time in ascending priority: every entry of a group is started, in the
// order of its Enqueue and each up to its first wait, and the next group
// starts when all of them have ended. All released groups wait in one place
// ordered by priority, so a group released later with a lower priority runs
// before a waiting group of higher priority released earlier; a group that
// has started is never interrupted. A release whose priority already has a
// group waiting (released earlier, not started) joins that group.
//
// Failures, blocking and lifetime are as in SequentialActionQueue: an
// entry's failure goes to its caller's task and the other entries of its
// group, and the groups behind it, still run.
class ParallelActionQueue final : public IActionQueue {
public:
    ParallelActionQueue();
    // Each group waits (checked once per frame at update) until none of
    // `prioritizedQueues` is running and `isQueueBlockedExternal` (none: a
    // flag that stays false) is false. A null queue is an
    // ArgumentNullException.
    explicit ParallelActionQueue(
        const std::vector<std::shared_ptr<IActionQueue>>& prioritizedQueues,
        Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> isQueueBlockedExternal = nullptr);
    ~ParallelActionQueue() override;
    ParallelActionQueue(const ParallelActionQueue&) = delete;
    ParallelActionQueue& operator=(const ParallelActionQueue&) = delete;

    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsRunning() const override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsEmpty() const override;

protected:
    EnqeuedActionPools& EntryPools() override;
    // The priority is the group's key as it stands. Throws
    // InvalidOperationException when there is no engine.
    void AddToBatch(IEnqeuedAction<>& entry, float priority) override;

private:
    class State;
    std::shared_ptr<State> state;
};

}  // namespace Halvex::ActionQueues
