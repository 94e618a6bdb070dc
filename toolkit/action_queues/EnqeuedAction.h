#pragma once

#include <type_traits>
#include <utility>

#include "platform/tasks/TaskCompletionSource.h"
#include "toolkit/action_queues/IEnqeuedAction.h"

namespace Halvex::ActionQueues {

// The shared part of every pooled entry: the completion source of its current
// use (without a result for T = void). Each spawn gives the entry a fresh
// source, so a task handed out by an earlier use is never touched again.
template <class T = void>
class EnqeuedAction : public std::conditional_t<std::is_void_v<T>, IEnqeuedAction<void>, IEnqeuedAction<T>> {
public:
    // The source of the current use, from its spawn until its run begins
    // (empty after that). Overrides IEnqeuedAction<T>::CompletionSource when
    // T has a value.
    const Platform::Tasks::TaskCompletionSource<T>& CompletionSource() const { return completionSource; }
    void SetCompletionSource(Platform::Tasks::TaskCompletionSource<T> source) { completionSource = std::move(source); }

protected:
    // Takes the source of the current use out of the entry when its run
    // begins: the entry goes back to its pool without keeping the caller's
    // task alive, so a failure nobody awaits is reported when the caller lets
    // go of the task, not when the entry happens to be used again.
    Platform::Tasks::TaskCompletionSource<T> TakeCompletionSource() { return std::move(completionSource); }

    Platform::Tasks::TaskCompletionSource<T> completionSource;
};

}  // namespace Halvex::ActionQueues
