/*
 * Checks the building calls of a sequence handle before they change the shared core. Placing calls
 * and SetDelay first obtain a core that is active and has not started, then check their tween or
 * time, and change the timeline last, so a call refused here leaves it as it was. Each returns the
 * handle for chaining.
 */
#include "platform/tweening/Sequence.h"

#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tweening/TweenRunner.h"

namespace Platform::Tweening {

namespace {

// Negative times count as 0, so -0.5 places at the start. NaN and the infinities throw, which
// keeps positions and intervals finite.
double CheckTime(float seconds, const char* what) {
    if (!std::isfinite(seconds))
        throw Runtime::ArgumentOutOfRangeException(std::string(what) + " must be a finite number of seconds");
    return seconds > 0 ? seconds : 0;
}

}  // namespace

detail::SequenceCore& Sequence::RequireBuilding() const {
    // An empty handle has a null `sequence`, so this check must come before the pointer is used.
    Require();
    if (!sequence->IsActive() || sequence->HasStarted())
        throw Runtime::InvalidOperationException("A sequence cannot change once it has started or ended");
    return *sequence;
}

std::shared_ptr<detail::TweenCore> Sequence::Placeable(const TweenHandle& tween) const {
    if (!tween.core) throw Runtime::InvalidOperationException("An empty tween handle cannot be placed in a sequence");
    detail::TweenCore& child = *tween.core;
    // Looks at this sequence and the ones around it. Placing one of those inside would close a
    // ring of owning pointers, and PlayDuration would recurse without end.
    if (sequence->IsOrIsInside(&child)) throw Runtime::InvalidOperationException("A sequence cannot contain itself");
    if (child.IsNested()) throw Runtime::InvalidOperationException("The tween is already in a sequence");
    if (!child.IsActive() || child.HasStarted())
        throw Runtime::InvalidOperationException("A tween that has started or ended cannot be placed in a sequence");
    return tween.core;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    detail::SequenceCore& building = RequireBuilding();
    auto child = Placeable(tween);
    // The end of the timeline is where the tween would start, and an infinite start is never
    // reached.
    if (std::isinf(building.PlayDuration()))
        throw Runtime::InvalidOperationException("Nothing can follow a tween that loops forever");
    building.Append(std::move(child));
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    detail::SequenceCore& building = RequireBuilding();
    // No test for an endless tween is needed: the shared start time is finite, so a tween can run
    // beside one that loops forever.
    building.Join(Placeable(tween));
    return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& tween) {
    detail::SequenceCore& building = RequireBuilding();
    double at = CheckTime(seconds, "A sequence position");
    building.Insert(at, Placeable(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    detail::SequenceCore& building = RequireBuilding();
    double interval = CheckTime(seconds, "An interval");
    if (std::isinf(building.PlayDuration()))
        throw Runtime::InvalidOperationException("Nothing can follow a tween that loops forever");
    building.AppendInterval(interval);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    detail::SequenceCore& building = RequireBuilding();
    if (std::isinf(building.PlayDuration()))
        throw Runtime::InvalidOperationException("Nothing can follow a tween that loops forever");
    // The callback becomes a child with a play duration of 0, so it is placed and stepped like a
    // tween and does not push back what is appended next.
    building.Append(std::make_shared<detail::CallbackCore>(building.CreatedFrame(), std::move(callback)));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    detail::SequenceCore& building = RequireBuilding();
    double at = CheckTime(seconds, "A sequence position");
    building.Insert(at, std::make_shared<detail::CallbackCore>(building.CreatedFrame(), std::move(callback)));
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    detail::SequenceCore& building = RequireBuilding();
    double delay = CheckTime(seconds, "A delay");
    building.SetDelay(delay);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    // Only an empty handle is refused here, so the callback can still be set after the sequence
    // has started.
    Require();
    sequence->SetOnComplete(std::move(callback));
    return *this;
}

float Sequence::Duration() const {
    // An empty handle gives 0 here instead of throwing.
    return sequence ? static_cast<float>(sequence->PlayDuration()) : 0.0f;
}

}  // namespace Platform::Tweening
