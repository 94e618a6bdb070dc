/*
 * Drives one tween from waiting through playing to completed or killed. GoTo and Complete begin
 * the play if needed, render, then finish; Kill skips the rendering. Both endings release
 * awaiters, while Abandon ends the tween without setting their result. Beginning and rendering run
 * code that may end the tween, so IsActive is tested again after each.
 */
#include "platform/tweening/TweenCore.h"

#include <limits>
#include <utility>

namespace Platform::Tweening::detail {

bool TweenCore::Begin() {
    if (!begun) {
        begun = true;
        status = Status::Playing;
        OnBegin();
    }
    return IsActive();
}

void TweenCore::GoTo(double position) {
    if (!IsActive()) return;
    if (hasTarget && target.expired()) {
        Kill();
        return;
    }
    elapsed = position;
    double play = position - delay;
    if (play < 0 || !Begin()) return;
    double length = PlayDuration();
    bool end = play >= length;
    // With delay 1 and length 2, position 3.5 gives a play of 2.5, which is shown as 2 and ends
    // the tween.
    Render(end ? length : play, end);
    if (end && IsActive()) Finish();
}

void TweenCore::Complete() {
    if (!IsActive()) return;
    if (hasTarget && target.expired()) {
        Kill();
        return;
    }
    if (!Begin()) return;
    RenderComplete();
    if (!IsActive()) return;
    double length = PlayDuration();
    if (length < std::numeric_limits<double>::infinity()) elapsed = delay + length;
    Finish();
}

void TweenCore::Kill() {
    if (!IsActive()) return;
    status = Status::Killed;
    OnKilled();
    ReleaseAwaiters();
}

void TweenCore::Finish() {
    // Set before the callback, so a Kill or Complete made from inside it does nothing.
    status = Status::Completed;
    // Moved out first: the callback may start other tweens, or drop the last
    // handle of this one, and its captures need not outlive it.
    if (auto callback = std::exchange(onComplete, nullptr)) callback();
    ReleaseAwaiters();
}

void TweenCore::ReleaseAwaiters() {
    if (!completion) return;
    // Emptied before the result is set, because awaiters resume synchronously and may reach this
    // tween again.
    auto source = std::move(*completion);
    completion.reset();
    source.TrySetResult();
}

Tasks::Task<void> TweenCore::CompletionTask() {
    if (!IsActive()) return Tasks::CompletedTask();
    if (!completion) completion.emplace();
    return completion->Task();
}

void TweenCore::Abandon() {
    if (IsActive()) status = Status::Killed;
    onComplete = nullptr;
    completion.reset();
    OnAbandoned();
}

}  // namespace Platform::Tweening::detail
