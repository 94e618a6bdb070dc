#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/tasks/Task.h"
#include "toolkit/action_queues/IActionQueue.h"

namespace Halvex::ActionQueues::detail {

// What holds a queue's run loop back: any of the queues it yields to running,
// or the external flag. Both queue kinds check it before each unit of work
// (an entry, a group) and, while it holds, poll it once per frame at update.
class QueueBlocking {
public:
    // A null queue is an ArgumentNullException; a null flag stands for one
    // that stays false.
    QueueBlocking(const std::vector<std::shared_ptr<IActionQueue>>& prioritizedQueues,
                  Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> isQueueBlockedExternal);
    QueueBlocking(const QueueBlocking&) = delete;
    QueueBlocking& operator=(const QueueBlocking&) = delete;

    bool IsBlocked() const { return isQueueBlocked->CurrentValue(); }
    // Polled from the next update on; the blocking must outlive the wait.
    Platform::Tasks::Task<void> WaitUntilUnblocked() const;

private:
    std::shared_ptr<Platform::Reactive::ReadOnlyReactiveProperty<bool>> isAnyPrioritizedQueueRunning;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> isQueueBlockedExternal;
    std::shared_ptr<Platform::Reactive::ReadOnlyReactiveProperty<bool>> isQueueBlocked;
};

// A failure that escaped a queue's unit of work: the run loop reports it on
// the engine's log and goes on, so the work behind it still runs.
void ReportRunFailure(std::exception_ptr error);

}  // namespace Halvex::ActionQueues::detail
