#pragma once

#include <memory>

#include "platform/engine/IAsyncOperation.h"
#include "platform/tasks/Task.h"
#include "platform/tweening/TweenCore.h"

namespace Platform::Tweening {

// A handle of a running tween or sequence, or of none (the default): what an
// object keeps to stop its animation later. Copies refer to the same tween.
// Dropping every handle does not stop a tween: it runs to its end.
class TweenHandle {
public:
    TweenHandle() = default;

    // Whether it refers to a tween at all.
    bool IsValid() const { return static_cast<bool>(core); }
    // Waiting out its delay or playing; false once completed or killed, and
    // for an empty handle.
    bool IsActive() const { return core && core->IsActive(); }
    // Whether it reached its end (by time or by Complete).
    bool IsComplete() const { return core && core->IsComplete(); }

    // Stops it where it is, without its end value or completion callback;
    // nothing for an empty handle or an ended tween. Its awaiters go on. A
    // tween inside a sequence drops out of it; the sequence plays on.
    void Kill() const {
        if (core) core->Kill();
    }
    // Jumps to the end value and runs the completion callback. Not for a
    // tween inside a sequence: its sequence drives it
    // (InvalidOperationException).
    void Complete() const;

    // Completes when the tween completes or is killed; at once when it has
    // already ended or the handle is empty. The awaiters resume inside the
    // frame's tween step, synchronously.
    Tasks::Task<void> ToTask() const { return core ? core->CompletionTask() : Tasks::CompletedTask(); }
    // The same for a routine: `co_yield tween.WaitForCompletion();`.
    std::shared_ptr<Engine::IAsyncOperation> WaitForCompletion() const;

    // Seconds since it started, its delay included.
    float Elapsed() const { return core ? static_cast<float>(core->Elapsed()) : 0.0f; }

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.core == b.core; }

protected:
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : core(std::move(core)) {}

    // Throws InvalidOperationException for an empty handle.
    detail::TweenCore& Require() const;

    std::shared_ptr<detail::TweenCore> core;

    friend class Sequence;
};

}  // namespace Platform::Tweening
