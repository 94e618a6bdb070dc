#pragma once

#include <memory>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/FramePhase.h"
#include "platform/engine/FrameWaiter.h"

namespace Halvex::ActionQueues::detail {

// The release of a queue's batch at the next post-late-update phase: the
// Enqueue that opens a batch schedules it, and it calls Owner::Release once.
// An embedded engine waiter, so scheduling allocates nothing. While
// scheduled it holds its owner, so a batch is released even when the queue
// object has gone.
template <class Owner>
class BatchRelease final : public Platform::Engine::FrameWaiter {
public:
    explicit BatchRelease(Owner& owner) : owner(owner) {}

    void Schedule(Platform::Engine::Engine& engine, std::shared_ptr<Owner> keepAlive) {
        pending = std::move(keepAlive);
        engine.Schedule(*this, Platform::Engine::FramePhase::PostLateUpdate);
    }

    void OnFrame(const Platform::Engine::EngineTime&) override {
        Unschedule();
        // Keeps the owner alive to the end of the release; a batch opened
        // during the release schedules a new one (for the next frame).
        std::shared_ptr<Owner> keep = std::move(pending);
        owner.Release();
    }

    // The batch can never be released; its callers' tasks are abandoned with
    // the entries when the owner goes.
    void OnEngineDestroyed() override { std::shared_ptr<Owner> drop = std::move(pending); }

private:
    Owner& owner;
    std::shared_ptr<Owner> pending;
};

}  // namespace Halvex::ActionQueues::detail
