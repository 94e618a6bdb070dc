#include "core/ticks/CompositeTickable.h"

#include <algorithm>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Ticks {

namespace {
struct RunningPass {
    explicit RunningPass(int& count) : count(count) { ++count; }
    ~RunningPass() { --count; }
    int& count;
};
}  // namespace

void CompositeTickable::Tick(float deltaTimeInSeconds) {
    if (runningPasses > 0) {
        throw Platform::Runtime::InvalidOperationException("A CompositeTickable cannot be ticked from its own tick");
    }
    RunningPass running(runningPasses);
    isTicking = true;

    // The member set does not change during the passes (changes wait in the
    // pending sets), so they walk it directly.
    if (tickables.PreTickableCount() > 0) {
        for (const auto& [tickable, member] : tickables) {
            if (member.PreTickable == nullptr || IsRemovalPending(tickable)) continue;
            member.PreTickable->PreTick(deltaTimeInSeconds);
        }
    }
    for (const auto& [tickable, member] : tickables) {
        if (IsRemovalPending(tickable)) continue;
        member.Owner->Tick(deltaTimeInSeconds);
    }
    if (tickables.PostTickableCount() > 0) {
        for (const auto& [tickable, member] : tickables) {
            if (member.PostTickable == nullptr || IsRemovalPending(tickable)) continue;
            member.PostTickable->PostTick(deltaTimeInSeconds);
        }
    }

    ApplyPendingChanges();
    isTicking = false;
}

void CompositeTickable::ApplyPendingChanges() {
    if (!tickablesToAdd.Empty()) {
        for (const auto& [tickable, member] : tickablesToAdd) tickables.Add(member.Owner);
        tickablesToAdd.Clear();
    }
    if (!tickablesToRemove.Empty()) {
        for (const auto& [tickable, member] : tickablesToRemove) tickables.Remove(tickable);
        tickablesToRemove.Clear();
    }
}

void CompositeTickable::Add(Member tickable) {
    if (!tickable) throw Platform::Runtime::ArgumentNullException("tickable");
    if (!isTicking) {
        tickables.Add(std::move(tickable));
        return;
    }
    if (tickablesToRemove.Remove(tickable.get())) {
        // The removal is cancelled. An object that was not a member (its
        // removal was of a non-member) still has to join, or the last word,
        // Add, would be lost.
        if (tickables.Contains(tickable.get())) return;
    } else if (tickables.Contains(tickable.get())) {
        return;
    }
    tickablesToAdd.Add(std::move(tickable));
}

bool CompositeTickable::Remove(const ITickable* tickable) {
    if (tickable == nullptr) return true;
    if (!isTicking) {
        tickables.Remove(tickable);
        return true;
    }
    if (tickablesToAdd.Remove(tickable)) return true;
    // Only a key: the pending set never looks into it, so it may be any
    // object, member or not.
    tickablesToRemove.Add(NonOwning(*const_cast<ITickable*>(tickable)));
    return true;
}

void CompositeTickable::Clear() {
    if (runningPasses > 0) {
        throw Platform::Runtime::InvalidOperationException("A CompositeTickable cannot be cleared while it ticks");
    }
    tickables.Clear();
}

void CompositeTickable::CopyTo(std::span<Member> array, std::size_t arrayIndex) const {
    if (arrayIndex > array.size() || array.size() - arrayIndex < Count()) {
        throw Platform::Runtime::ArgumentException(
            "Destination array is not long enough to copy all the items in the collection");
    }
    std::copy(begin(), end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
}

}  // namespace Halvex::Ticks
