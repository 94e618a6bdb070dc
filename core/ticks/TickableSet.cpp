/*
 * Keeps the members and the two pass counts in step: joining looks up the pass interfaces and
 * raises the counts, leaving lowers them by the pointers stored at joining.
 */
#include "core/ticks/TickableSet.h"

#include <optional>
#include <utility>

namespace Halvex::Ticks {

bool TickableSet::Add(std::shared_ptr<ITickable> tickable) {
    ITickable* raw = tickable.get();
    if (members.ContainsKey(raw)) return false;

    Member member{std::move(tickable), nullptr, nullptr};
    if (findsPassInterfaces) {
        member.PreTickable = dynamic_cast<IPreTickable*>(raw);
        member.PostTickable = dynamic_cast<IPostTickable*>(raw);
    }
    // Noted before the move below gives `member` away; the counts rise only once the member is in
    // the set.
    const bool pre = member.PreTickable != nullptr;
    const bool post = member.PostTickable != nullptr;
    members.Add(raw, std::move(member));
    if (pre) ++preTickables;
    if (post) ++postTickables;
    return true;
}

bool TickableSet::Remove(const ITickable* tickable) {
    std::optional<Members::value_type> released = members.Extract(tickable);
    if (!released) return false;
    if (released->second.PreTickable) --preTickables;
    if (released->second.PostTickable) --postTickables;
    // `released` goes last, after the counts agree with the set.
    return true;
}

void TickableSet::Clear() {
    // The old members live until the end of this scope, so a destructor that calls back finds an
    // empty set and zero counts.
    Members released = std::move(members);
    members.Clear();
    preTickables = 0;
    postTickables = 0;
}

}  // namespace Halvex::Ticks
