#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tasks/Task.h"

namespace Platform::Tasks {

namespace detail {
// Completes when every state has succeeded; fails (or is canceled) as soon as
// one fails (or is canceled), with that one's error. Completed at once when
// there is nothing to wait for.
Task<void> WhenAllStates(std::vector<std::shared_ptr<TaskStateBase>> states);
}  // namespace detail

// Waits for every task. Fails fast: the first task to fail or be canceled
// ends the wait with its error; the others run on, their later errors count
// as observed. An empty list completes at once.
inline Task<void> WhenAll(const std::vector<Task<void>>& tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) states.push_back(task.State());
    return detail::WhenAllStates(std::move(states));
}

// The results in the order of the tasks.
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) states.push_back(task.State());
    co_await detail::WhenAllStates(std::move(states));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) results.push_back(task.GetResult());
    co_return results;
}

// Tasks of any result types; the results are not collected.
template <class... Ts>
requires(sizeof...(Ts) > 0) Task<void> WhenAll(const Task<Ts>&... tasks) {
    return detail::WhenAllStates({std::shared_ptr<detail::TaskStateBase>(tasks.State())...});
}

}  // namespace Platform::Tasks
