#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "toolkit/action_queues/EnqeuedAction.h"

namespace Halvex::ActionQueues {

// A pooled entry that starts asynchronous work (a factory of a task of T) and
// ends when that task has ended.
template <class T = void>
class EnqeuedTask final : public EnqeuedAction<T> {
public:
    using TaskFactory = std::function<Platform::Tasks::Task<T>()>;
    using ReturnToPool = std::function<void(EnqeuedTask*)>;

    void OnSpawned(TaskFactory task, ReturnToPool returnToPool) {
        this->task = std::move(task);
        this->returnToPool = std::move(returnToPool);
        this->SetCompletionSource(Platform::Tasks::TaskCompletionSource<T>());
    }

    // Starts the work, waits for its task, completes the caller's task and
    // goes back to the pool, in that order: the caller's continuation runs
    // inside the completion, before the queue moves on. A failure of the work
    // (thrown by the factory or ending its task) fails the caller's task
    // instead, and the entry still goes back; the returned task never fails.
    Platform::Tasks::Task<void> Run() override;

private:
    TaskFactory task;
    ReturnToPool returnToPool;
};

template <class T>
Platform::Tasks::Task<void> EnqeuedTask<T>::Run() {
    // The entry's fields belong to its next use once it is back in the pool;
    // the factory is let go now, so its captures do not outlive the work.
    const Platform::Tasks::TaskCompletionSource<T> source = this->TakeCompletionSource();
    TaskFactory factory = std::exchange(task, nullptr);
    std::exception_ptr failure;
    if constexpr (std::is_void_v<T>) {
        try {
            co_await factory();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure) source.TrySetResult();
    } else {
        std::optional<T> result;
        try {
            result.emplace(co_await factory());
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure) source.TrySetResult(std::move(*result));
    }
    if (failure) source.TrySetException(std::move(failure));
    returnToPool(this);
}

}  // namespace Halvex::ActionQueues
