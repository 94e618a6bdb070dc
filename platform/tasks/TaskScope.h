#pragma once

#include <cstddef>
#include <list>
#include <memory>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace Platform::Tasks {

// Owns the tasks an object starts and does not await (a component's flows, a
// controller's timer, a manager's frame loop): the one way to run a task
// without awaiting it, in place of Forget() plus pointers that keep the
// owner alive for the task.
//
// - Run(task) adopts a task that is running; a task that ends, whichever
//   way, leaves the scope by itself. A failure goes to the engine's log as
//   unhandled (as for a forgotten task), a cancellation stays quiet. A task
//   that has already ended is only reported, never held.
// - Token() is the scope's token: pass it to every wait of the adopted tasks
//   (or link it with another). CancelAll() cancels it, which ends those waits
//   at once, inside the call, then lets go of whatever is still held and
//   takes a fresh token for later work. Dispose() and the destructor do the
//   same for good: a task adopted afterwards is only forgotten.
// - So a task that waits only with the scope's token never resumes after the
//   scope is gone and may use its owner freely. Declare the scope as the
//   owner's last member, so that it goes first, while the rest still lives.
//   A task that ignores the token is merely let go and runs on unobserved:
//   it needs a keep-alive of its own.
class TaskScope final {
public:
    TaskScope();
    ~TaskScope();
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    CancellationToken Token() const { return source.Token(); }

    template <class T>
    void Run(const Task<T>& task) {
        if (!task.IsValid()) throw Runtime::ArgumentException("TaskScope::Run was given an empty task");
        Adopt(task.State());
    }

    // The adopted tasks that have not ended yet.
    std::size_t Count() const;
    bool IsDisposed() const { return disposed; }

    void CancelAll();
    void Dispose();

private:
    class Entry;

    void Adopt(std::shared_ptr<detail::TaskStateBase> state);

    CancellationTokenSource source;
    std::list<Entry> entries;
    bool disposed = false;
};

}  // namespace Platform::Tasks
