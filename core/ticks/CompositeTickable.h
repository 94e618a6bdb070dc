#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <span>

#include "core/ticks/ITickable.h"
#include "core/ticks/TickableSet.h"

// The tick loop:
// Tick loop (`core/ticks/`). `CompositeTickable` members are
// `std::shared_ptr<ITickable>`; a scene component joins through
// `CompositeTickable::NonOwning` and leaves on disable. The member set is a
// `Platform::Collections::SlotOrderedDictionary` keyed by identity (the game's
// one slot order), so an object added after removals takes the most recently
// freed slot and a composite that empties starts again at the first slot, as
// the tick order requires; the two pending sets use the same structure, so
// pending additions join in their own set order. Pre- and post-tick interfaces are
// found once per member when it joins, and a pass over members that have none
// is skipped. Errors: the composite catches nothing (a failing member ends the
// call and leaves the composite "ticking", so later changes wait for the next
// completed tick); `TickProvider` catches whatever its tick throws, writes it
// to the engine's log as an exception and ticks again next frame. Ticking a
// composite from its own tick, and `Clear` during a tick, throw
// `InvalidOperationException`.

namespace Halvex::Ticks {

// One node of the tick tree: ticks its members once per Tick, in three
// passes (PreTick of the IPreTickable members, Tick of all, PostTick of the
// IPostTickable members), in member-set order (see TickableSet).
//
// Members may add and remove tickables, themselves included, while they are
// ticked; such changes wait in two pending sets and apply when the tick
// ends, additions first. A member removed during a pass is skipped from then
// on in that pass and the later ones; one added is first ticked next time.
//
// Members are shared: the composite keeps each alive while it holds it. A
// scene component, which the scene tree owns, joins through a non-owning
// pointer (NonOwning) and must leave before it is destroyed.
//
// The composite catches nothing. A member's error ends the Tick call at once:
// the rest of the passes are skipped, the pending changes stay pending and the
// composite stays marked as ticking, so later Add and Remove calls also wait;
// the next Tick applies them all at its end.
class CompositeTickable final : public ITickable {
public:
    using Member = std::shared_ptr<ITickable>;

    // A non-owning member pointer, for objects whose lifetime the scene tree
    // owns.
    static Member NonOwning(ITickable& tickable) { return Member(std::shared_ptr<void>(), &tickable); }

    void Tick(float deltaTimeInSeconds) override;

    // Not ticking: joins the members (a member stays where it is). Ticking:
    // cancels a pending removal of it, or else waits to join when it is not a
    // member. ArgumentNullException for an absent tickable.
    void Add(Member tickable);
    // Not ticking: leaves the members. Ticking: cancels a pending addition of
    // it, or else waits to leave. Returns true always.
    bool Remove(const ITickable* tickable);
    bool Remove(const Member& tickable) { return Remove(tickable.get()); }

    // The members; pending changes are not counted.
    std::size_t Count() const { return tickables.Count(); }
    bool Contains(const ITickable* item) const { return tickables.Contains(item); }
    bool Contains(const Member& item) const { return Contains(item.get()); }
    // Removes every member at once; pending changes stay. Throws
    // InvalidOperationException while a Tick call is running (its passes would
    // see the member set change under them).
    void Clear();
    // Copies the members in order into `array` from `arrayIndex` on;
    // ArgumentException when they do not fit.
    void CopyTo(std::span<Member> array, std::size_t arrayIndex) const;
    bool IsReadOnly() const { return false; }

    // True from the start of Tick until it has applied the pending changes
    // (and after a member's error, until a later Tick completes).
    bool IsTicking() const { return isTicking; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Member;
        using difference_type = std::ptrdiff_t;
        using pointer = const Member*;
        using reference = const Member&;

        const_iterator() = default;
        reference operator*() const { return position->second.Owner; }
        pointer operator->() const { return &position->second.Owner; }
        const_iterator& operator++() {
            ++position;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.position == b.position; }

    private:
        friend class CompositeTickable;
        explicit const_iterator(TickableSet::Members::const_iterator position) : position(position) {}
        TickableSet::Members::const_iterator position;
    };

    // Enumerates the members in set order.
    const_iterator begin() const { return const_iterator(tickables.begin()); }
    const_iterator end() const { return const_iterator(tickables.end()); }

private:
    bool IsRemovalPending(const ITickable* tickable) const {
        return !tickablesToRemove.Empty() && tickablesToRemove.Contains(tickable);
    }
    void ApplyPendingChanges();

    TickableSet tickables{true};
    TickableSet tickablesToRemove{false};
    TickableSet tickablesToAdd{false};
    bool isTicking = false;
    // Tick calls on the stack; unlike isTicking it unwinds with an error.
    int runningPasses = 0;
};

}  // namespace Halvex::Ticks
