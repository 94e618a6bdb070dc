/*
 * Runs one plain action per spawn: OnSpawned loads the entry with work and a fresh completion
 * source, and Run moves both out before invoking, so each Run needs its own spawn.
 */
#include "toolkit/action_queues/EnquedSyncAction.h"

#include <exception>
#include <utility>

namespace Halvex::ActionQueues {

void EnquedSyncAction::OnSpawned(std::function<void()> action, ReturnToPool returnToPool) {
    this->action = std::move(action);
    this->returnToPool = std::move(returnToPool);
    SetCompletionSource(Platform::Tasks::TaskCompletionSource<void>());
}

Platform::Tasks::Task<void> EnquedSyncAction::Run() {
    // Let go of the action now, so its captures do not outlive the work.
    std::function<void()> work = std::exchange(action, nullptr);
    const Platform::Tasks::TaskCompletionSource<void> source = TakeCompletionSource();
    std::exception_ptr failure;
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        source.TrySetException(std::move(failure));
    } else {
        source.TrySetResult();
    }
    // Comes last because a continuation run by the completion above may enqueue again, and must
    // not be handed this entry while it is still in Run.
    returnToPool(this);
    return completed;
}

}  // namespace Halvex::ActionQueues
