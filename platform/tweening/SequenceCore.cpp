/*
 * Steps child tweens along one timeline. Children are placed through Insert, while an interval
 * only moves the recorded end; Render turns the sequence's position into each child's local time,
 * and completion, kill and abandonment are passed on to the children.
 */
#include "platform/tweening/SequenceCore.h"

#include <algorithm>
#include <utility>

namespace Platform::Tweening::detail {

SequenceCore::~SequenceCore() {
    // Handles share ownership of the children and may outlive the sequence, so the raw parent
    // pointers are cleared.
    for (Child& child : children) child.core->SetParent(nullptr);
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> child) {
    child->SetParent(this);
    lastPlaced = at;
    children.push_back({at, std::move(child)});
}

double SequenceCore::PlayDuration() const {
    double length = intervalEnd;
    // Children at 0 for 2 seconds and at 1 for 3 seconds give 4.
    for (const Child& child : children) length = std::max(length, child.at + child.core->FullDuration());
    return length;
}

void SequenceCore::Append(std::shared_ptr<TweenCore> child) {
    Insert(PlayDuration(), std::move(child));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> child) {
    Insert(lastPlaced, std::move(child));
}

void SequenceCore::AppendInterval(double seconds) {
    intervalEnd = PlayDuration() + seconds;
    // A Join after an interval starts at the interval's end.
    lastPlaced = intervalEnd;
}

bool SequenceCore::IsOrIsInside(const TweenCore* core) const {
    for (const TweenCore* sequence = this; sequence != nullptr; sequence = sequence->Parent()) {
        if (sequence == core) return true;
    }
    return false;
}

void SequenceCore::Render(double position, bool end) {
    // By index: a child's callback may not add children (the sequence has
    // begun), but it may kill this sequence, which ends the pass.
    for (std::size_t i = 0; i < children.size() && IsActive(); ++i) {
        double local = position - children[i].at;
        // Children not yet reached are left alone, but the end pass visits them too, at local time
        // 0.
        if (local < 0 && !end) continue;
        children[i].core->GoTo(std::max(local, 0.0));
    }
}

void SequenceCore::RenderComplete() {
    for (std::size_t i = 0; i < children.size() && IsActive(); ++i) children[i].core->Complete();
}

void SequenceCore::OnKilled() {
    for (Child& child : children) child.core->Kill();
}

void SequenceCore::OnAbandoned() {
    for (Child& child : children) child.core->Abandon();
}

}  // namespace Platform::Tweening::detail
