/*
 * Runs the play, skip and reset steps shared by the tween kinds around the hooks each kind
 * overrides, with the sequence member as their common state.
 */
#include "toolkit/animations/serializable/TweenAnimation.h"

#include <utility>

#include "platform/tweening/Tweens.h"

namespace Halvex::Animations {

Platform::Engine::Routine TweenAnimation::Play(std::function<void()> onComplete) {
    Reset();
    SetStartValue();
    sequence.Kill();
    Platform::Tweening::Sequence next = Platform::Tweening::Tweens::NewSequence();
    next.Append(MakeTween());
    if (const float delay = SequenceDelay(); delay != 0.0f) next.SetDelay(delay);
    sequence = next;
    // Waits on the local copy, because a newer Play replaces the member.
    co_yield next.WaitForCompletion();
    if (onComplete) onComplete();
}

void TweenAnimation::Skip() {
    Reset();
    SetEndValue();
}

void TweenAnimation::Reset() {
    sequence.Kill();
    sequence = Platform::Tweening::Sequence();
}

}  // namespace Halvex::Animations
