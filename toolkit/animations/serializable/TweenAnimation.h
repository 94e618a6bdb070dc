#pragma once

#include <functional>

#include "platform/engine/Routine.h"
#include "platform/tweening/Sequence.h"
#include "platform/tweening/Tween.h"
#include "toolkit/animations/SerializableAnimation.h"

namespace Halvex::Animations {

// What the tween kinds share: a play resets, sets the start value, runs one
// tween in a sequence of its own and calls back on the step after the
// sequence has ended (completed or killed); a reset kills the sequence where
// it stands; a skip resets and sets the end value.
class TweenAnimation : public SerializableAnimation {
public:
    Platform::Engine::Routine Play(std::function<void()> onComplete) override;
    void Skip() override;
    void Reset() override;

    // The running sequence, or an empty handle.
    const Platform::Tweening::Sequence& RunningSequence() const { return sequence; }

protected:
    virtual void SetStartValue() = 0;
    virtual void SetEndValue() = 0;
    // The one tween of a play, with its ease; the sequence's delay, if any,
    // comes from SequenceDelay.
    virtual Platform::Tweening::Tween MakeTween() = 0;
    virtual float SequenceDelay() const { return 0.0f; }

private:
    Platform::Tweening::Sequence sequence;
};

}  // namespace Halvex::Animations
