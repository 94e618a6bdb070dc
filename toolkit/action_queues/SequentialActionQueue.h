#pragma once

#include <memory>
#include <vector>

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "toolkit/action_queues/IActionQueue.h"

// The presenter action queue:
// Action queue (`Halvex::ActionQueues`, target `halvex_toolkit_action_queues`).
// `IActionQueue` has one `Enqueue(callable, priority = 0)` that stands for the
// four forms by what the callable returns: `Task<M>` (a factory), `Task<void>`,
// a value `M` (a function) or nothing (a plain action); the caller gets a
// `Task<M>` / `Task<void>` completing after its entry has run. Entries are
// pooled per queue (`EnqeuedActionPools`: a stack per kind and per result type;
// entries are never freed), each spawn gets a fresh completion source.
//
// `SequentialActionQueue`:
// - The batch is a sorted flat vector keyed by float: the priority as float,
//   equal keys moved up by 0.001 (the step grows tenfold only when the float does
//   not move, and is not reset), so equal priorities keep their `Enqueue` order.
// - The `Enqueue` that opens a batch schedules the release on the engine's
//   post-late-update queue (an embedded `FrameWaiter`, no allocation). The
//   release appends the batch in key order to the run list and starts the run
//   loop if it is not running. Work enqueued from inside the release lands in
//   the next frame's batch (the phase rule of the frame loop).
// - The run loop is one coroutine: an already-complete entry task continues
//   inline, so a batch of synchronous entries runs within the release;
//   completing an entry's source resumes the caller's awaiters synchronously,
//   before the queue moves on. `IsRunning` falls before `IsEmpty` rises.
// - Blocking (`isQueueBlocked` = external flag or any of the given queues
//   running) is polled once per frame at update while it holds.
// - Failure: an entry's failure goes to its caller's task (cancellation cancels
//   it) and the loop goes on with the next entry. The entry lets go of the
//   source when its run begins, so the error is reported once, by the task
//   layer: at once for a forgotten task, when the caller lets go of an unawaited
//   one, or through the caller's flow when it awaits.
// - The queue's state is shared with its run loop and a pending release: work
//   already enqueued still runs if the queue object is destroyed; when the engine
//   goes, waiting entries are abandoned with it.
// - `ActionQueueReactiveAsset` (kind "ActionQueueReactiveAsset",
//   `RegisterActionQueueAssetKinds`) is how scenes reach the bound queue.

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
