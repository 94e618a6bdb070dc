#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Task.h"

namespace Platform::Tasks {

// A task completed by hand. Completing it resumes its awaiters synchronously,
// inside the completing call, in the order they began to wait. The Try forms
// return false and change nothing when the task has already completed; the
// plain forms then throw InvalidOperationException. A shared handle: copies
// complete the same task. When the last copy goes while the task is pending,
// the task is abandoned (see TaskStateBase): its awaiters are released, never
// resumed.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : source(std::make_shared<Source>()) {}

    Tasks::Task<T> Task() const { return Tasks::Task<T>(source->state); }
    bool IsCompleted() const { return !source->state->IsPending(); }

    template <class U = T>
    requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) bool TrySetResult(U&& value) const {
        if (IsCompleted()) return false;
        source->state->SetValue(std::forward<U>(value));
        detail::TaskStateBase::Resume(source->state->SucceedAndRelease());
        return true;
    }
    bool TrySetResult() const requires std::is_void_v<T> {
        if (IsCompleted()) return false;
        detail::TaskStateBase::Resume(source->state->SucceedAndRelease());
        return true;
    }
    // An OperationCanceledException cancels the task.
    bool TrySetException(std::exception_ptr error) const {
        if (IsCompleted()) return false;
        if (!error)
            error = std::make_exception_ptr(Runtime::InvalidOperationException("A task failed without an error"));
        detail::TaskStateBase::Resume(source->state->FailAndRelease(std::move(error)));
        return true;
    }
    bool TrySetCanceled() const {
        if (IsCompleted()) return false;
        detail::TaskStateBase::Resume(source->state->CancelAndRelease());
        return true;
    }

    template <class U = T>
    requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) void SetResult(U&& value) const {
        if (!TrySetResult(std::forward<U>(value))) ThrowCompleted();
    }
    void SetResult() const requires std::is_void_v<T> {
        if (!TrySetResult()) ThrowCompleted();
    }
    void SetException(std::exception_ptr error) const {
        if (!TrySetException(std::move(error))) ThrowCompleted();
    }
    void SetCanceled() const {
        if (!TrySetCanceled()) ThrowCompleted();
    }

    friend bool operator==(const TaskCompletionSource& a, const TaskCompletionSource& b) {
        return a.source == b.source;
    }

private:
    struct Source {
        Source() : state(std::make_shared<detail::TaskState<T>>()) {}
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;
        ~Source() { state->Abandon(); }
        std::shared_ptr<detail::TaskState<T>> state;
    };

    [[noreturn]] static void ThrowCompleted() {
        throw Runtime::InvalidOperationException("The task has already completed");
    }

    std::shared_ptr<Source> source;
};

}  // namespace Platform::Tasks
