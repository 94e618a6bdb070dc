#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"
#include "toolkit/action_queues/EnqeuedActionPools.h"
#include "toolkit/action_queues/IEnqeuedAction.h"

namespace Halvex::ActionQueues {

namespace detail {
template <class T>
struct TaskResult {
    static constexpr bool IsTask = false;
};
template <class M>
struct TaskResult<Platform::Tasks::Task<M>> {
    static constexpr bool IsTask = true;
    using Type = M;
};

// What Enqueue of a callable returning R hands back: the task of M for a
// factory of a task of M, else a task with R as its result.
template <class R>
struct EnqueuedResult {
    using Type = Platform::Tasks::Task<R>;
};
template <class M>
struct EnqueuedResult<Platform::Tasks::Task<M>> {
    using Type = Platform::Tasks::Task<M>;
};
}  // namespace detail

// Presentation work that must not overlap, handed over during a frame and
// run by the queue in its own order. Every caller gets a task that completes
// when its entry has run; awaiting it is optional.
class IActionQueue : public virtual Platform::Runtime::Object {
public:
    // Entries are being run.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsRunning() const = 0;
    // Nothing is waiting or running.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsEmpty() const = 0;

    // The four forms of work, told apart by what the callable returns:
    //   a task of M (a factory)  -> task of M, with the entry task's result;
    //   a task                   -> task, complete once the entry's task is;
    //   a value of M (a function)-> task of M, with the function's result;
    //   nothing (a plain action) -> task, complete once the action has run.
    // Lower priorities run first within the frame's batch. An empty callable
    // is refused with ArgumentNullException.
    template <class F>
    requires std::invocable<F&>
    typename detail::EnqueuedResult<std::remove_cvref_t<std::invoke_result_t<F&>>>::Type Enqueue(F&& task,
                                                                                                 int priority = 0) {
        using R = std::remove_cvref_t<std::invoke_result_t<F&>>;
        if constexpr (detail::TaskResult<R>::IsTask) {
            using M = typename detail::TaskResult<R>::Type;
            std::function<Platform::Tasks::Task<M>()> factory(std::forward<F>(task));
            RequireWork(static_cast<bool>(factory));
            auto& entry = EntryPools().template SpawnTask<M>(std::move(factory));
            return Submit(entry, priority);
        } else if constexpr (std::is_void_v<R>) {
            std::function<void()> action(std::forward<F>(task));
            RequireWork(static_cast<bool>(action));
            return Submit(EntryPools().SpawnSyncAction(std::move(action)), priority);
        } else {
            std::function<R()> function(std::forward<F>(task));
            RequireWork(static_cast<bool>(function));
            return Submit(EntryPools().template SpawnSyncAction<R>(std::move(function)), priority);
        }
    }

protected:
    // The implementation's idle entries.
    virtual EnqeuedActionPools& EntryPools() = 0;
    // Takes a spawned entry into the frame's batch; the priority is the
    // caller's int converted to float.
    virtual void AddToBatch(IEnqeuedAction<>& entry, float priority) = 0;

private:
    template <class Entry>
    auto Submit(Entry& entry, int priority) {
        auto task = entry.CompletionSource().Task();
        AddToBatch(entry, static_cast<float>(priority));
        return task;
    }

    static void RequireWork(bool present) {
        if (!present) throw Platform::Runtime::ArgumentNullException("task");
    }
};

}  // namespace Halvex::ActionQueues
