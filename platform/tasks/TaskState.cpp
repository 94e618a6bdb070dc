/*
 * Completes tasks and lets go of whatever waits on them. A completion sets the final status and
 * error first and then empties the intrusive awaiter list: a lone coroutine is handed back to the
 * caller to resume, while several awaiters are notified on the spot. ResumeChain and HandOn share
 * a thread-local slot through which a finishing coroutine passes its awaiter to the running loop.
 * Abandon empties the same list without completing anything.
 */
#include "platform/tasks/TaskState.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Tasks::detail {

namespace {

// The type behind an exception_ptr shows only when it is rethrown; error must not be null, since
// rethrowing null is undefined.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Runtime::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The slot of the innermost ResumeChain on this thread: the one static of the
// task layer, a trampoline that holds nothing between resumptions.
thread_local std::coroutine_handle<>* resumeSlot = nullptr;

}  // namespace

void ResumeChain(std::coroutine_handle<> handle) noexcept {
    // Saved because drivers nest: the outer loop needs its own slot back once this one's local is
    // gone.
    std::coroutine_handle<>* outer = resumeSlot;
    std::coroutine_handle<> next;
    resumeSlot = &next;
    while (handle) {
        // Cleared before each resume, or a coroutine that merely suspends again would leave its
        // predecessor's handle here to be resumed twice.
        next = {};
        // If A awaits B and B awaits C, resuming C puts B in next and returns here; B then does
        // the same for A, so the resumes never nest.
        handle.resume();
        handle = next;
    }
    resumeSlot = outer;
}

bool HandOn(std::coroutine_handle<> next) noexcept {
    if (resumeSlot == nullptr) return false;
    *resumeSlot = next;
    return true;
}

void TaskStateBase::Resume(std::coroutine_handle<> handle) noexcept {
    ResumeChain(handle);
}

void ReportUnhandled(std::exception_ptr error) noexcept {
    try {
        if (Engine::Engine* engine = Engine::Engine::Current()) {
            engine->Log().Unhandled(std::move(error));
        } else {
            std::string line = "[Unhandled exception] " + Runtime::DescribeException(error) + "\n";
            std::fputs(line.c_str(), stderr);
        }
    } catch (...) {
        // Describing or logging may itself throw, which would terminate in a noexcept function; a
        // literal needs no allocation.
        std::fputs("[Unhandled exception] (could not be described)\n", stderr);
    }
}

TaskStateBase::~TaskStateBase() {
    // A failure that nobody awaited, forgot or asked for is still reported.
    if (status == TaskStatus::Faulted && !observed) Report();
}

void TaskStateBase::Report() noexcept {
    if (reported) return;
    reported = true;
    ReportUnhandled(error);
}

// A failure already present is reported here, a later one by FailAndRelease; observed keeps the
// destructor from reporting too.
void TaskStateBase::Forget() {
    forgotten = true;
    observed = true;
    if (status == TaskStatus::Faulted) Report();
}

void TaskStateBase::AddContinuation(TaskContinuation& continuation) {
    continuation.owner = this;
    continuation.previous = tail;
    continuation.next = nullptr;
    if (tail != nullptr) {
        tail->next = &continuation;
    } else {
        head = &continuation;
    }
    tail = &continuation;
}

void TaskStateBase::RemoveContinuation(TaskContinuation& continuation) {
    // A node that has already left has null neighbours, so unlinking it again would clear head and
    // tail and lose the other awaiters.
    if (continuation.owner == this) Unlink(continuation);
}

void TaskStateBase::Unlink(TaskContinuation& continuation) noexcept {
    if (continuation.previous != nullptr) {
        continuation.previous->next = continuation.next;
    } else {
        head = continuation.next;
    }
    if (continuation.next != nullptr) {
        continuation.next->previous = continuation.previous;
    } else {
        tail = continuation.previous;
    }
    continuation.previous = continuation.next = nullptr;
    continuation.owner = nullptr;
}

std::coroutine_handle<> TaskStateBase::Release() noexcept {
    // One awaiter, the usual case: hand it back for symmetric transfer, so a
    // long chain of completions does not nest on the stack.
    if (head != nullptr && head == tail) {
        TaskContinuation& only = *head;
        Unlink(only);
        if (auto handle = only.TransferHandle()) return handle;
        only.OnCompleted();
        return {};
    }
    // Several: each in the order they began to wait, synchronously.
    while (head != nullptr) {
        TaskContinuation& first = *head;
        // Unlinked before the call, which may destroy the node; head is read afresh each round
        // because the call may also remove others.
        Unlink(first);
        first.OnCompleted();
    }
    return {};
}

std::coroutine_handle<> TaskStateBase::SucceedAndRelease() noexcept {
    status = TaskStatus::Succeeded;
    return Release();
}

std::coroutine_handle<> TaskStateBase::FailAndRelease(std::exception_ptr failure) noexcept {
    if (IsCancellation(failure)) return CancelAndRelease(std::move(failure));
    status = TaskStatus::Faulted;
    error = std::move(failure);
    if (forgotten) Report();
    return Release();
}

std::coroutine_handle<> TaskStateBase::CancelAndRelease(std::exception_ptr cancellation) noexcept {
    status = TaskStatus::Canceled;
    error = cancellation ? std::move(cancellation)
                         : std::make_exception_ptr(Runtime::OperationCanceledException("The operation was canceled."));
    return Release();
}

void TaskStateBase::Abandon() noexcept {
    // Owners call this unconditionally on destruction, so a finished task must keep its outcome.
    if (status != TaskStatus::Pending) return;
    // Held for the cascade: destroying an awaiter may drop the last owner.
    std::shared_ptr<TaskStateBase> keep = weak_from_this().lock();
    status = TaskStatus::Canceled;
    error = std::make_exception_ptr(
        Runtime::OperationCanceledException("The task can no longer complete: what it waited for is gone"));
    while (head != nullptr) {
        TaskContinuation& first = *head;
        Unlink(first);
        // Destroying a suspended task coroutine abandons its own task in turn, so the cascade
        // climbs the chain of awaiters.
        first.OnAbandoned();
    }
}

void TaskStateBase::RethrowIfFailed() const {
    if (status == TaskStatus::Faulted || status == TaskStatus::Canceled) std::rethrow_exception(error);
}

void TaskStateBase::RequireCompleted() const {
    // RethrowIfFailed lets a pending task pass, and Result would then read an empty value.
    if (status == TaskStatus::Pending) throw Runtime::InvalidOperationException("The task has not completed yet");
    RethrowIfFailed();
}

}  // namespace Platform::Tasks::detail
