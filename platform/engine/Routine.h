#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/IAsyncOperation.h"

// Routines:
// `Routine` is a lazily started generator coroutine (`co_yield nullptr` or
// `WaitForNextFrame{}`, `WaitForEndOfFrame{}`, `WaitForSeconds{s}`,
// `WaitForSecondsRealtime{s}`, `WaitForCondition{pred}`, a
// `shared_ptr<IAsyncOperation>`, or a nested `Routine`). `Component::
// StartRoutine` runs its first step at once and returns a `RoutineHandle`; a
// nested routine runs in its parent's place, and the parent goes on in the step
// in which it ends. Deactivating the object or destroying the component stops
// its routines (disabling the component does not); a routine that stops itself
// ends when its step returns. Starting on an object inactive in the hierarchy
// logs an error and returns an empty handle. `MoveNext()` steps a routine by
// hand, one yield at a time, ignoring what it yields.

namespace Platform::Engine {

// What a routine step may yield. `co_yield nullptr` or WaitForNextFrame{}
// waits for the next frame's update phase.
struct WaitForNextFrame {};
// The end of the current frame (its last post-late-update phase); from that
// phase itself, the end of the next frame.
struct WaitForEndOfFrame {};
// Game time, counted in the update phase by the delay rule of the task layer:
// the frame of the yield is not counted, and the wait ends at the first
// update at which the scaled frame times since then reach Seconds.
struct WaitForSeconds {
    float Seconds = 0;
};
// As WaitForSeconds in unscaled time.
struct WaitForSecondsRealtime {
    float Seconds = 0;
};
// Asked once per frame at update, from the next update on, until true.
struct WaitForCondition {
    std::function<bool()> Predicate;
};

class Routine;

// The instruction of the last step of a routine.
class RoutineYield {
public:
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealtimeSeconds, Until, Operation, Nested };

    Kind GetKind() const { return kind; }
    float Seconds() const { return seconds; }
    const std::function<bool()>& Predicate() const { return predicate; }
    const std::shared_ptr<IAsyncOperation>& Operation() const { return operation; }

private:
    friend class Routine;
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> predicate;
    std::shared_ptr<IAsyncOperation> operation;
};

// An engine routine: a lazily started coroutine that yields wait
// instructions. The engine steps it when it is started on a component
// (Component::StartRoutine); code may also step it by hand with MoveNext,
// which runs to the next yield and ignores what was yielded (a nested routine
// yielded by a routine stepped by hand is not run; it is just the yield).
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) { return Set(RoutineYield::Kind::NextFrame); }
        std::suspend_always yield_value(WaitForNextFrame) { return Set(RoutineYield::Kind::NextFrame); }
        std::suspend_always yield_value(WaitForEndOfFrame) { return Set(RoutineYield::Kind::EndOfFrame); }
        std::suspend_always yield_value(WaitForSeconds wait) {
            current.seconds = wait.Seconds;
            return Set(RoutineYield::Kind::Seconds);
        }
        std::suspend_always yield_value(WaitForSecondsRealtime wait) {
            current.seconds = wait.Seconds;
            return Set(RoutineYield::Kind::RealtimeSeconds);
        }
        std::suspend_always yield_value(WaitForCondition wait) {
            current.predicate = std::move(wait.Predicate);
            return Set(RoutineYield::Kind::Until);
        }
        std::suspend_always yield_value(std::shared_ptr<IAsyncOperation> operation) {
            current.operation = std::move(operation);
            return Set(RoutineYield::Kind::Operation);
        }
        std::suspend_always yield_value(Routine&& routine);

        ~promise_type() {
            if (nested) nested.destroy();
        }

    private:
        friend class Routine;
        std::suspend_always Set(RoutineYield::Kind kind) {
            current.kind = kind;
            return {};
        }

        RoutineYield current;
        std::coroutine_handle<promise_type> nested;
        std::exception_ptr error;
    };
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    // Runs the routine to its next yield. Returns false once it has ended
    // (also on every later call); an error thrown by its body is rethrown here
    // and ends it.
    bool MoveNext() {
        if (!handle || handle.done()) return false;
        ReleaseNested();
        handle.resume();
        if (auto error = std::exchange(handle.promise().error, nullptr)) std::rethrow_exception(error);
        return !handle.done();
    }

    bool IsValid() const { return static_cast<bool>(handle); }
    bool IsDone() const { return !handle || handle.done(); }
    // The last yield; meaningful after a MoveNext that returned true.
    const RoutineYield& Current() const { return handle.promise().current; }

    // The routine of a Nested yield, handed over to the caller.
    Routine TakeNested() {
        if (!handle) return Routine();
        return Routine(std::exchange(handle.promise().nested, {}));
    }

private:
    explicit Routine(CoroutineHandle handle) : handle(handle) {}

    void ReleaseNested() {
        auto& promise = handle.promise();
        if (promise.nested) std::exchange(promise.nested, {}).destroy();
        promise.current.predicate = nullptr;
        promise.current.operation.reset();
    }

    void Destroy() {
        if (handle) std::exchange(handle, {}).destroy();
    }

    CoroutineHandle handle;
};

inline std::suspend_always Routine::promise_type::yield_value(Routine&& routine) {
    if (nested) nested.destroy();
    nested = std::exchange(routine.handle, {});
    return Set(RoutineYield::Kind::Nested);
}

}  // namespace Platform::Engine
