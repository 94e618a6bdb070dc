#pragma once

#include <cstdint>

#include "platform/engine/EngineTime.h"
#include "platform/engine/FramePhase.h"

namespace Platform::Engine {

class EngineLog;
class PhaseQueue;

// Something that waits for a phase of the frame loop: a task continuation,
// a delay, a per-frame poll, a routine. It is an intrusive node, so waiting
// allocates nothing; the object that embeds it owns it.
//
// Once scheduled (Engine::Schedule / ScheduleAt) the engine calls OnFrame at
// that phase of every frame from the first one on, until the waiter leaves
// the queue. A waiter that is done calls Unschedule itself, before it runs
// anything that might destroy it; after OnFrame returns the engine does not
// touch the waiter again in that pass, so OnFrame may end in its destruction.
class FrameWaiter {
public:
    FrameWaiter() = default;
    FrameWaiter(const FrameWaiter&) = delete;
    FrameWaiter& operator=(const FrameWaiter&) = delete;

    bool IsScheduled() const { return queue != nullptr; }

    // Leaves the queue; does nothing when not scheduled. Safe at any time,
    // also while the queue is being drained.
    void Unschedule();

    // Called at the waiter's phase once per frame while it is scheduled. It
    // should not throw; an error that escapes is logged as unhandled.
    virtual void OnFrame(const EngineTime& time) = 0;

    // Called when the engine is destroyed while the waiter is scheduled; the
    // waiter has already left the queue and will never be called again.
    virtual void OnEngineDestroyed() {}

protected:
    // A scheduled waiter leaves its queue when destroyed.
    virtual ~FrameWaiter() { Unschedule(); }

private:
    friend class PhaseQueue;
    FrameWaiter* previous = nullptr;
    FrameWaiter* next = nullptr;
    PhaseQueue* queue = nullptr;
    std::int64_t firstFrame = 0;
};

// The waiters of one phase, in the order they were scheduled.
class PhaseQueue {
public:
    PhaseQueue() = default;
    PhaseQueue(const PhaseQueue&) = delete;
    PhaseQueue& operator=(const PhaseQueue&) = delete;
    ~PhaseQueue() { AbandonAll(); }

    void Add(FrameWaiter& waiter, std::int64_t firstFrame);
    void Remove(FrameWaiter& waiter);

    // Calls every waiter whose first frame has come. Waiters added during the
    // drain wait for a later frame (the engine stamps them so), and a waiter
    // removed during the drain is not reached.
    void Drain(std::int64_t frame, const EngineTime& time, EngineLog& log);

    // Empties the queue, telling each waiter that the engine is gone.
    void AbandonAll();

    bool Empty() const { return head == nullptr; }
    std::size_t Count() const { return count; }

private:
    FrameWaiter* head = nullptr;
    FrameWaiter* tail = nullptr;
    FrameWaiter* cursor = nullptr;  // the next node of a running drain
    std::size_t count = 0;
};

}  // namespace Platform::Engine
