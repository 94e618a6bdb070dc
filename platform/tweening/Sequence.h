#pragma once

#include <functional>
#include <memory>

#include "platform/tweening/SequenceCore.h"
#include "platform/tweening/TweenHandle.h"

namespace Platform::Tweening {

// A handle of a sequence: tweens placed on one timeline, stopped and awaited
// as a whole. Built in the frame it is made, before its first step:
//   auto sequence = Tweens::NewSequence();
//   sequence.Append(Tweens::PivotXTo(bar, 0.8f, 0.4f)).Join(Tweens::FadeAlpha(flash, 0, 0.4f));
// A tween placed in a sequence leaves the runner: the sequence steps it.
//
// Errors (InvalidOperationException): an empty handle; a sequence that has
// started or ended; placing an empty handle, a tween that has started or
// ended, one already in a sequence, or the sequence in itself; anything
// after a tween that loops forever.
class Sequence : public TweenHandle {
public:
    Sequence() = default;

    // At the end of everything placed so far.
    Sequence& Append(const TweenHandle& tween);
    // Together with the tween placed last (at its start).
    Sequence& Join(const TweenHandle& tween);
    // At `seconds` into the sequence's play.
    Sequence& Insert(float seconds, const TweenHandle& tween);
    // A pause at the end.
    Sequence& AppendInterval(float seconds);
    // A call at the end of everything placed so far, or at a time.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

    // Seconds before the sequence begins.
    Sequence& SetDelay(float seconds);
    // Runs once when the sequence completes; never when it is killed.
    Sequence& OnComplete(std::function<void()> callback);

    // Seconds of play after the delay (infinite with a tween that loops
    // forever).
    float Duration() const;

private:
    friend class Tweens;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> sequence)
        : TweenHandle(std::static_pointer_cast<detail::TweenCore>(sequence)), sequence(sequence.get()) {}

    detail::SequenceCore& RequireBuilding() const;
    std::shared_ptr<detail::TweenCore> Placeable(const TweenHandle& tween) const;

    detail::SequenceCore* sequence = nullptr;  // the same object as core
};

}  // namespace Platform::Tweening
