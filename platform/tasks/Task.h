#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/TaskState.h"

namespace Platform::Tasks {

template <class T = void>
class Task;

namespace detail {

template <class T>
class TaskAwaiter final : public TaskContinuation {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state(std::move(state)) {}

    bool await_ready() const {
        if (!state) throw Runtime::InvalidOperationException("An empty task cannot be awaited");
        state->MarkObserved();
        return !state->IsPending();
    }
    void await_suspend(std::coroutine_handle<> awaiting) {
        handle = awaiting;
        state->AddContinuation(*this);
    }
    T await_resume() { return state->Result(); }

    void OnCompleted() noexcept override { ResumeChain(handle); }
    void OnAbandoned() noexcept override { handle.destroy(); }
    std::coroutine_handle<> TransferHandle() noexcept override { return handle; }

private:
    std::shared_ptr<TaskState<T>> state;
    std::coroutine_handle<> handle;
};

// Ends a task coroutine: its frame is freed at once (the result lives in the
// shared state) and the one awaiter, if there is one, is resumed next: by the
// running ResumeChain's loop, or by symmetric transfer when none runs.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
        auto state = std::move(finished.promise().state);
        std::exception_ptr error = std::move(finished.promise().error);
        finished.destroy();
        std::coroutine_handle<> next = error ? state->FailAndRelease(std::move(error)) : state->SucceedAndRelease();
        if (!next || HandOn(next)) return std::noop_coroutine();
        return next;
    }
    void await_resume() const noexcept {}
};

template <class T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : state(std::make_shared<TaskState<T>>()) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // A frame destroyed before it finished (what it awaited went away) can
    // never complete its task.
    ~TaskPromiseBase() {
        if (state) state->Abandon();
    }

    Task<T> get_return_object();
    // Eager: calling the function runs its body up to the first real wait.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // Moved out by FinalAwaiter when the body has finished.
    std::shared_ptr<TaskState<T>> state;
    std::exception_ptr error;
};

template <class T>
class TaskPromise final : public TaskPromiseBase<T> {
public:
    template <class U = T>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { this->state->SetValue(std::forward<U>(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    void return_void() const noexcept {}
};

}  // namespace detail

// An asynchronous operation with a result of T (none for void), resumed by
// the frame loop. A function returning Task that uses co_await is a
// coroutine that starts eagerly: the call runs it synchronously up to its
// first wait that is not already complete. Awaiting a completed task goes on
// inline; awaiting a pending one suspends until it ends, and the one awaiter
// is then resumed by symmetric transfer, so long chains of awaits do not
// grow the stack.
//
// A Task is a shared handle: copies refer to the same operation, which any
// number of awaiters may await; each gets the result (a copy) or the error.
// A task is either awaited or explicitly forgotten (Forget): a forgotten
// task's failure is written to the engine's log as unhandled, a cancellation
// stays quiet. A failure that is never observed at all is reported when the
// last handle goes.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    // An empty task; only valid tasks can be awaited.
    Task() = default;
    // For implementers of task sources.
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state(std::move(state)) {}

    bool IsValid() const { return static_cast<bool>(state); }
    TaskStatus Status() const { return state ? state->Status() : TaskStatus::Pending; }
    bool IsCompleted() const { return state && !state->IsPending(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The error of a faulted or canceled task (null otherwise); reading it
    // counts as observing it.
    std::exception_ptr Exception() const {
        if (!state) return nullptr;
        state->MarkObserved();
        return state->Error();
    }

    // The result of a completed task, or its error thrown; throws
    // InvalidOperationException while pending.
    T GetResult() const {
        if (!state) throw Runtime::InvalidOperationException("The task is empty");
        state->MarkObserved();
        return state->Result();
    }

    void Forget() const {
        if (state) state->Forget();
    }

    detail::TaskAwaiter<T> operator co_await() const noexcept { return detail::TaskAwaiter<T>(state); }

    const std::shared_ptr<detail::TaskState<T>>& State() const { return state; }

    template <class U>
    requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) static Task FromResult(U&& value) {
        auto completed = std::make_shared<detail::TaskState<T>>();
        completed->SetValue(std::forward<U>(value));
        detail::TaskStateBase::Resume(completed->SucceedAndRelease());
        return Task(std::move(completed));
    }
    static Task CompletedTask() requires std::is_void_v<T> {
        auto completed = std::make_shared<detail::TaskState<T>>();
        detail::TaskStateBase::Resume(completed->SucceedAndRelease());
        return Task(std::move(completed));
    }
    // An OperationCanceledException gives a canceled task.
    static Task FromException(std::exception_ptr error) {
        auto failed = std::make_shared<detail::TaskState<T>>();
        detail::TaskStateBase::Resume(failed->FailAndRelease(std::move(error)));
        return Task(std::move(failed));
    }
    static Task FromCanceled() {
        auto canceled = std::make_shared<detail::TaskState<T>>();
        detail::TaskStateBase::Resume(canceled->CancelAndRelease());
        return Task(std::move(canceled));
    }

    friend bool operator==(const Task& a, const Task& b) { return a.state == b.state; }

private:
    std::shared_ptr<detail::TaskState<T>> state;
};

template <class T>
Task<T> detail::TaskPromiseBase<T>::get_return_object() {
    return Task<T>(state);
}

inline Task<void> CompletedTask() {
    return Task<void>::CompletedTask();
}

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    return Task<std::decay_t<T>>::FromResult(std::forward<T>(value));
}

}  // namespace Platform::Tasks
