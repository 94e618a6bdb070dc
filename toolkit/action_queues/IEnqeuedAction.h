#pragma once

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Halvex::ActionQueues {

template <class T = void>
class IEnqeuedAction;

// One piece of work held by a queue until its turn. Run starts it; the task
// it returns ends when the work has ended (already complete for synchronous
// work, so the queue goes on within the same call).
template <>
class IEnqeuedAction<void> {
public:
    virtual ~IEnqeuedAction() = default;
    virtual Platform::Tasks::Task<void> Run() = 0;
};

// An entry whose caller waits for a result of T through its completion source.
template <class T>
class IEnqeuedAction : public virtual IEnqeuedAction<void> {
public:
    virtual const Platform::Tasks::TaskCompletionSource<T>& CompletionSource() const = 0;
};

}  // namespace Halvex::ActionQueues
