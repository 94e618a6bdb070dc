#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/tasks/Task.h"
#include "toolkit/action_queues/EnqeuedAction.h"

namespace Halvex::ActionQueues {

// A pooled entry that runs a function and hands its result to the caller;
// its work is over when Run returns. (Without a result: EnquedSyncAction.)
template <class T>
requires(!std::is_void_v<T>) class EnqeuedSyncAction final : public EnqeuedAction<T> {
public:
    using ReturnToPool = std::function<void(EnqeuedSyncAction*)>;

    void OnSpawned(std::function<T()> task, ReturnToPool returnToPool) {
        this->task = std::move(task);
        this->returnToPool = std::move(returnToPool);
        this->SetCompletionSource(Platform::Tasks::TaskCompletionSource<T>());
    }

    // As EnquedSyncAction::Run, with the function's result as the caller's.
    Platform::Tasks::Task<void> Run() override {
        std::function<T()> work = std::exchange(task, nullptr);
        const Platform::Tasks::TaskCompletionSource<T> source = this->TakeCompletionSource();
        std::optional<T> result;
        std::exception_ptr failure;
        try {
            result.emplace(work());
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            source.TrySetException(std::move(failure));
        } else {
            source.TrySetResult(std::move(*result));
        }
        returnToPool(this);
        return completed;
    }

private:
    ReturnToPool returnToPool;
    std::function<T()> task;
    Platform::Tasks::Task<void> completed = Platform::Tasks::CompletedTask();
};

}  // namespace Halvex::ActionQueues
