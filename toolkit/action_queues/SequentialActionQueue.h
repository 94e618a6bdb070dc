#pragma once

#include <memory>
#include <vector>

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "toolkit/action_queues/IActionQueue.h"

namespace Halvex::ActionQueues {

// Runs its entries one at a time. Entries enqueued during a frame form one
// batch, released after the frame's late update (the post-late-update phase)
// in ascending priority, equal priorities in the order of their Enqueue; a
// released batch goes to the end of the run list, so priorities order a batch
// and never overtake work released earlier. An entry starts when the one
// before it has ended; synchronous entries follow each other at once, so a
// batch of them runs completely within its release. Entries enqueued from
// work that runs in the post-late-update phase after the release form the
// next batch, released in the next frame.
//
// An entry that fails does not stop the queue: its caller's task fails with
// the error (a cancellation cancels it) and the next entry runs. The error
// reaches the engine's log, once, as any task failure does: as unhandled when
// the caller forgot the task or let it go unawaited, or through the caller's
// own flow when it awaits the task and does not catch.
//
// The queue's work outlives the object: entries already enqueued still run
// after it is destroyed, until the run list is empty.
class SequentialActionQueue final : public IActionQueue {
public:
    // The game's form: never blocked.
    SequentialActionQueue();
    // Each entry waits (checked once per frame at update) until none of
    // `prioritizedQueues` is running and `isQueueBlockedExternal` (none: a
    // flag that stays false) is false. A null queue is an
    // ArgumentNullException.
    explicit SequentialActionQueue(
        const std::vector<std::shared_ptr<IActionQueue>>& prioritizedQueues,
        Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> isQueueBlockedExternal = nullptr);
    ~SequentialActionQueue() override;
    SequentialActionQueue(const SequentialActionQueue&) = delete;
    SequentialActionQueue& operator=(const SequentialActionQueue&) = delete;

    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsRunning() const override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsEmpty() const override;

protected:
    EnqeuedActionPools& EntryPools() override;
    // Throws InvalidOperationException when there is no engine.
    void AddToBatch(IEnqeuedAction<>& entry, float priority) override;

private:
    class State;
    std::shared_ptr<State> state;
};

}  // namespace Halvex::ActionQueues
