/*
 * Turns waits for time, frames, conditions and engine operations into tasks that the engine's
 * frame loop ends. The public functions reject a bad argument, require an engine and test the
 * token, in that order, before they build a FrameWait. Start then queues it with the engine and
 * ties it to the token. OnFrame either returns, which keeps the wait going, or reaches End; a
 * cancellation leaves through OnCanceled instead. Both exits take the node out of the queue before
 * they resume the awaiting code.
 */
#include "platform/tasks/Waits.h"

#include <cmath>
#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/FrameWaiter.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Tasks {

namespace {

// One wait on the frame loop: the task's state, the engine queue node and the
// cancellation registration in a single allocation.
class FrameWait final : public detail::TaskState<void>, public Engine::FrameWaiter, public CancellationCallback {
public:
    enum class Kind { Once, ScaledDelay, UnscaledDelay, Until, While, Operation };

    explicit FrameWait(Kind kind) : kind(kind) {}

    // The kind decides which of these three members is read; the function that builds the wait has
    // to fill it before Start.
    float seconds = 0;
    std::function<bool()> predicate;
    std::shared_ptr<Engine::IAsyncOperation> operation;

    void OnFrame(const Engine::EngineTime& time) override {
        switch (kind) {
            case Kind::Once:
                break;
            case Kind::ScaledDelay:
                // A delay of 0.05 s with frames of 0.02 s sums to 0.02, 0.04 and 0.06, so it ends
                // on the third counted frame.
                elapsed += time.DeltaTime();
                if (elapsed < seconds) return;
                break;
            case Kind::UnscaledDelay:
                elapsed += time.UnscaledDeltaTime();
                if (elapsed < seconds) return;
                break;
            case Kind::Until:
            case Kind::While: {
                auto keep = shared_from_this();  // the predicate may drop the last owner
                bool done = false;
                try {
                    // One comparison serves both kinds: Until is done when the predicate gives
                    // true, While when it gives false.
                    done = predicate() == (kind == Kind::Until);
                } catch (...) {
                    // The predicate may itself cancel the token, and OnCanceled has then already
                    // ended the task. Being scheduled is the sign that it is still open, so an
                    // exception thrown after that is dropped rather than ending the task twice.
                    if (IsScheduled()) End(std::current_exception());
                    return;
                }
                if (!done || !IsScheduled()) return;
                break;
            }
            case Kind::Operation:
                if (!operation->IsDone()) return;
                // A null error makes End succeed, so one call covers both outcomes of the
                // operation.
                End(operation->Error());
                return;
        }
        End(nullptr);
    }

    void OnEngineDestroyed() override {
        // The registration goes first, so that a later cancellation cannot reach a wait whose
        // engine is gone.
        Unregister();
        Abandon();
    }

protected:
    // Runs inside the cancel call. Resuming can release the last owner of this object, hence the
    // local reference held to the end.
    void OnCanceled() override {
        auto keep = shared_from_this();
        Unschedule();
        Resume(CancelAndRelease());
    }

private:
    // The single exit for waits that finish by themselves; a null error means success. Queue and
    // token are both let go before Resume, because the resumed code may cancel the token or start
    // new waits and must not find this one still active.
    void End(std::exception_ptr error) {
        auto keep = shared_from_this();
        Unschedule();
        Unregister();
        Resume(error ? FailAndRelease(std::move(error)) : SucceedAndRelease());
    }

    Kind kind;
    // Summed in double: a float sum of 1/60 s frames loses whole frames once
    // the total reaches hours, and next-day waits run that long.
    double elapsed = 0;
};

Engine::Engine& CurrentEngine() {
    return Engine::Engine::RequireCurrent();
}

Task<void> Start(Engine::Engine& engine, std::shared_ptr<FrameWait> wait, Engine::FramePhase phase,
                 std::int64_t firstFrame, const CancellationToken& token) {
    // Queued before it is registered, so that a cancellation finds a scheduled node to remove. The
    // shared pointer moves into the task last, since both calls still use it.
    engine.ScheduleAt(*wait, phase, firstFrame);
    wait->Register(token);
    return Task<void>(std::move(wait));
}

}  // namespace

Task<void> Delay(float seconds, TimeScale timeScale, Engine::FramePhase phase, CancellationToken token) {
    // Comparisons with NaN are false, so `elapsed < seconds` would not hold the wait back and it
    // would end on its first frame.
    if (std::isnan(seconds)) throw Runtime::ArgumentOutOfRangeException("A delay cannot be NaN seconds");
    Engine::Engine& engine = CurrentEngine();
    if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
    auto wait = std::make_shared<FrameWait>(timeScale == TimeScale::Ignored ? FrameWait::Kind::UnscaledDelay
                                                                            : FrameWait::Kind::ScaledDelay);
    wait->seconds = seconds;
    // The count starts with the next frame, which leaves out the rest of the current one, even if
    // the phase is still to come.
    return Start(engine, std::move(wait), phase, engine.Time().FrameCount() + 1, token);
}

Task<void> Delay(Runtime::TimeSpan delay, TimeScale timeScale, Engine::FramePhase phase, CancellationToken token) {
    // The narrowing to float coarsens long spans: near one day, 86400 s, neighbouring floats lie
    // 1/128 s apart.
    return Delay(static_cast<float>(delay.TotalSeconds()), timeScale, phase, std::move(token));
}

Task<void> Delay(float seconds, CancellationToken token) {
    return Delay(seconds, TimeScale::Applied, Engine::FramePhase::Update, std::move(token));
}

Task<void> Delay(Runtime::TimeSpan delay, CancellationToken token) {
    return Delay(delay, TimeScale::Applied, Engine::FramePhase::Update, std::move(token));
}

Task<void> DelayFrame(int frames, Engine::FramePhase phase, CancellationToken token) {
    Engine::Engine& engine = CurrentEngine();
    if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
    // Tested after the token, so a canceled token gives a canceled task even for 0 frames.
    if (frames <= 0) return Task<void>::CompletedTask();
    // Called in frame 10 with 3 frames, the wait is first visited in frame 13, and the Once kind
    // ends on that visit.
    return Start(engine, std::make_shared<FrameWait>(FrameWait::Kind::Once), phase, engine.Time().FrameCount() + frames,
                 token);
}

Task<void> NextFrame(Engine::FramePhase phase, CancellationToken token) {
    return DelayFrame(1, phase, std::move(token));
}

Task<void> Yield(Engine::FramePhase phase, CancellationToken token) {
    Engine::Engine& engine = CurrentEngine();
    if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
    return Start(engine, std::make_shared<FrameWait>(FrameWait::Kind::Once), phase, engine.NextOccurrence(phase),
                 token);
}

namespace {

// Shared body of WaitUntil and WaitWhile, which differ only in `until`. An empty function is
// refused here, at the call, rather than failing later inside the frame loop.
Task<void> Poll(std::function<bool()> predicate, bool until, Engine::FramePhase phase, const CancellationToken& token) {
    if (!predicate) throw Runtime::ArgumentNullException("predicate");
    Engine::Engine& engine = CurrentEngine();
    if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
    auto wait = std::make_shared<FrameWait>(until ? FrameWait::Kind::Until : FrameWait::Kind::While);
    wait->predicate = std::move(predicate);
    return Start(engine, std::move(wait), phase, engine.NextOccurrence(phase), token);
}

}  // namespace

Task<void> WaitUntil(std::function<bool()> predicate, Engine::FramePhase phase, CancellationToken token) {
    return Poll(std::move(predicate), true, phase, token);
}

Task<void> WaitWhile(std::function<bool()> predicate, Engine::FramePhase phase, CancellationToken token) {
    return Poll(std::move(predicate), false, phase, token);
}

Task<void> ToTask(std::shared_ptr<Engine::IAsyncOperation> operation, Engine::FramePhase phase,
                  CancellationToken token) {
    if (!operation) throw Runtime::ArgumentNullException("operation");
    Engine::Engine& engine = CurrentEngine();
    if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
    // An operation that is already done needs no queue node, and its result is available without
    // waiting for the phase.
    if (operation->IsDone()) {
        if (auto error = operation->Error()) return Task<void>::FromException(error);
        return Task<void>::CompletedTask();
    }
    auto wait = std::make_shared<FrameWait>(FrameWait::Kind::Operation);
    wait->operation = std::move(operation);
    return Start(engine, std::move(wait), phase, engine.NextOccurrence(phase), token);
}

}  // namespace Platform::Tasks
