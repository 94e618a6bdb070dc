#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tasks/Task.h"

namespace Platform::Tasks {

namespace detail {
// The index of the first state to end, whichever way it ended; at once when
// one has already ended (the lowest such index). Throws ArgumentException for
// an empty list.
Task<std::size_t> WhenAnyStates(std::vector<std::shared_ptr<TaskStateBase>> states);
}  // namespace detail

// The index of the first task to end. When that task failed or was canceled
// the wait fails with its error. The others run on. An empty list gives a
// task failed with ArgumentException.
inline Task<std::size_t> WhenAny(std::vector<Task<void>> tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) states.push_back(task.State());
    std::size_t first = co_await detail::WhenAnyStates(std::move(states));
    co_await tasks[first];
    co_return first;
}

// The index and result of the first task to end.
template <class T>
requires(!std::is_void_v<T>) Task<std::pair<std::size_t, T>> WhenAny(std::vector<Task<T>> tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) states.push_back(task.State());
    std::size_t first = co_await detail::WhenAnyStates(std::move(states));
    co_return std::pair<std::size_t, T>(first, tasks[first].GetResult());
}

// Tasks of any result types: the index of the first to end.
template <class... Ts>
requires(sizeof...(Ts) > 0) Task<std::size_t> WhenAny(const Task<Ts>&... tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states{
        std::shared_ptr<detail::TaskStateBase>(tasks.State())...};
    std::size_t first = co_await detail::WhenAnyStates(states);
    states[first]->RethrowIfFailed();
    co_return first;
}

}  // namespace Platform::Tasks
