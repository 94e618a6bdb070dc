/*
 * Collects actions under a lock and runs them in batches on the thread that drains.
 */
#include "platform/engine/MainThreadQueue.h"

#include <exception>
#include <utility>

#include "platform/engine/EngineLog.h"

namespace Platform::Engine {

void MainThreadQueue::Post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex);
    pending.push_back(std::move(action));
}

void MainThreadQueue::Dispatch(std::function<void()> action) {
    if (!action) return;
    if (IsMainThread()) {
        // Runs ahead of actions already posted, and an exception reaches the caller instead of the
        // log.
        action();
        return;
    }
    Post(std::move(action));
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex);
    return pending.size();
}

void MainThreadQueue::Drain(EngineLog& log) {
    {
        std::lock_guard lock(mutex);
        if (pending.empty()) return;
        // Takes the whole batch under the lock and runs it after release, so an action can call
        // Post without deadlocking.
        running.swap(pending);
    }
    // By index: an action may post more (to `pending`), never to this list.
    for (std::size_t index = 0; index < running.size(); ++index) {
        try {
            running[index]();
        } catch (...) {
            log.Unhandled(std::current_exception());
        }
    }
    running.clear();
}

}  // namespace Platform::Engine
