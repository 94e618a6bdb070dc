#pragma once

#include <functional>

#include "platform/engine/Routine.h"
#include "platform/tweening/Sequence.h"
#include "platform/tweening/Tween.h"
#include "toolkit/animations/SerializableAnimation.h"

// Serializable animations:
// - Animations (`halvex_toolkit_animations_serializable`, `Halvex::Animations`):
//   the kinds of `SerializableAnimation` that `ActiveHandler` plays. The fades,
//   the slide and the pop-up share `TweenAnimation` (reset, start value, one
//   tween in a sequence of its own, call back on the routine step after the
//   sequence ended, completed or killed). Scene targets are `Handle`s wired by
//   the scene builder; data files author only the tuning, inline by kind
//   (`RegisterSerializableAnimationKinds`, also the "PopUpAnimationConfig"
//   asset). The pop-up's curve is both its scale ends and its ease, so an
//   authored curve runs from 0 to 1 over time 0 to 1 (overshoot in between).
// - `PlayLegacyAnimation` plays an `AnimationClip` by name on the engine's
//   `LegacyAnimation`.
// - `CompositeAnimation` steps copies of its children's routines by hand
//   (`Routine::MoveNext`) and ignores what they yield; null children count as
//   done. `TogglePlayLoopingAnimation` starts nothing on an inactive object
//   (the disable's value would only make the engine log a refused start).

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
