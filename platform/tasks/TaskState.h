#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Platform::Tasks {

enum class TaskStatus : std::uint8_t { Pending, Succeeded, Faulted, Canceled };

namespace detail {

class TaskStateBase;

// One awaiter of a task: an intrusive node, so awaiting allocates nothing.
class TaskContinuation {
public:
    TaskContinuation() = default;
    TaskContinuation(const TaskContinuation&) = delete;
    TaskContinuation& operator=(const TaskContinuation&) = delete;

    // The task has ended (any way). The node has left the task's list.
    virtual void OnCompleted() noexcept = 0;
    // The task can never end: what completes it is gone. The node has left
    // the list; a suspended coroutine is destroyed here, never resumed.
    virtual void OnAbandoned() noexcept = 0;
    // A coroutine that may be resumed by symmetric transfer instead of
    // OnCompleted; null for other kinds of awaiter.
    virtual std::coroutine_handle<> TransferHandle() noexcept { return {}; }

    bool IsLinked() const { return owner != nullptr; }

protected:
    ~TaskContinuation() = default;

private:
    friend class TaskStateBase;
    TaskContinuation* previous = nullptr;
    TaskContinuation* next = nullptr;
    TaskStateBase* owner = nullptr;
};

// The shared state of a task: its status, error, result and awaiters. Tasks,
// completion sources and wait objects hold it by shared pointer, so a task
// can be stored and awaited by any number of awaiters.
//
// Ownership of suspended work: a coroutine suspended on a task is owned by
// what completes that task (the coroutine producing it, a completion source,
// the engine's wait queues). When that goes away without completing the task,
// the task is abandoned: it reads as canceled and its suspended awaiters are
// destroyed, never resumed, so nothing leaks and no code runs on a dead
// engine.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    TaskStatus Status() const { return status; }
    bool IsPending() const { return status == TaskStatus::Pending; }
    const std::exception_ptr& Error() const { return error; }

    void MarkObserved() { observed = true; }
    // Nobody will await the task: a failure goes to the engine's log as
    // unhandled (a cancellation stays quiet).
    void Forget();

    // Only while pending.
    void AddContinuation(TaskContinuation& continuation);
    void RemoveContinuation(TaskContinuation& continuation);

    // Completion: each sets the final status and releases the awaiters. The
    // first awaiter that can be resumed by transfer is returned instead of
    // being resumed (null when there is none); the caller resumes it, or
    // returns it from an await_suspend. Do not call when not pending.
    [[nodiscard]] std::coroutine_handle<> SucceedAndRelease() noexcept;
    // An OperationCanceledException makes the task canceled, else faulted.
    [[nodiscard]] std::coroutine_handle<> FailAndRelease(std::exception_ptr failure) noexcept;
    [[nodiscard]] std::coroutine_handle<> CancelAndRelease(std::exception_ptr cancellation = nullptr) noexcept;
    // The completer is gone; does nothing when not pending.
    void Abandon() noexcept;

    // Throws the error of a faulted or canceled task.
    void RethrowIfFailed() const;
    // Throws InvalidOperationException while pending, else as RethrowIfFailed.
    void RequireCompleted() const;

    // Resumes the coroutine returned by a completion (nothing when null).
    static void Resume(std::coroutine_handle<> handle) noexcept;

protected:
    TaskStateBase() = default;

private:
    std::coroutine_handle<> Release() noexcept;
    void Unlink(TaskContinuation& continuation) noexcept;
    void Report() noexcept;

    TaskContinuation* head = nullptr;
    TaskContinuation* tail = nullptr;
    std::exception_ptr error;
    TaskStatus status = TaskStatus::Pending;
    bool observed = false;
    bool forgotten = false;
    bool reported = false;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    template <class U>
    void SetValue(U&& value) {
        this->value.emplace(std::forward<U>(value));
    }

    // The result of a completed task, or its error thrown.
    T Result() {
        RequireCompleted();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *value;
        } else {
            return std::move(*value);
        }
    }

private:
    std::optional<T> value;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    void Result() { RequireCompleted(); }
};

// Resumes a coroutine and then every coroutine that the completions it causes
// hand on (see HandOn), one after another in a loop: a chain of a hundred
// thousand awaits completes at constant stack depth, whether or not the
// compiler turns symmetric transfer into a tail call (it does not under the
// address sanitizer). Drivers nest: code resumed by one may start another.
void ResumeChain(std::coroutine_handle<> handle) noexcept;
// Gives the coroutine to resume next to the innermost running driver; false
// when none runs (the caller then transfers to it itself).
bool HandOn(std::coroutine_handle<> next) noexcept;

// Writes an error nobody caught to the current engine's log (or, without an
// engine, to the standard error stream).
void ReportUnhandled(std::exception_ptr error) noexcept;

}  // namespace detail
}  // namespace Platform::Tasks
