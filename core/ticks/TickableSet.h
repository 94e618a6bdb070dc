#pragma once

#include <cstddef>
#include <memory>

#include "core/ticks/IPostTickable.h"
#include "core/ticks/IPreTickable.h"
#include "core/ticks/ITickable.h"
#include "platform/collections/SlotOrderedDictionary.h"

namespace Halvex::Ticks {

// A set of tickables by identity whose enumeration order is part of the
// tick loop's behaviour: the game's one slot order (see
// Platform::Collections::SlotOrderedSet). An object added after removals
// takes the slot of the most recently removed member that has not been
// refilled, and a set that empties starts again at the first slot.
//
// A member set also keeps each member's pre- and post-tick interfaces, found
// once when it joins, so a tick pass makes no casts. The pending sets only
// use objects as keys and never look into them.
class TickableSet {
public:
    explicit TickableSet(bool findsPassInterfaces) : findsPassInterfaces(findsPassInterfaces) {}

    struct Member {
        std::shared_ptr<ITickable> Owner;
        IPreTickable* PreTickable = nullptr;
        IPostTickable* PostTickable = nullptr;
    };
    using Members = Platform::Collections::SlotOrderedDictionary<const ITickable*, Member>;

    // False when the object is already a member.
    bool Add(std::shared_ptr<ITickable> tickable);
    // False when the object is not a member. The member is let go after the
    // set has changed: its destructor may call back into its set.
    bool Remove(const ITickable* tickable);
    bool Contains(const ITickable* tickable) const { return members.ContainsKey(tickable); }
    // Empties the set (it starts again at the first slot).
    void Clear();

    std::size_t Count() const { return members.Count(); }
    bool Empty() const { return members.Empty(); }
    std::size_t PreTickableCount() const { return preTickables; }
    std::size_t PostTickableCount() const { return postTickables; }

    // The members in enumeration order, as (object, member) pairs.
    Members::const_iterator begin() const { return members.begin(); }
    Members::const_iterator end() const { return members.end(); }

private:
    Members members;
    bool findsPassInterfaces;
    std::size_t preTickables = 0;
    std::size_t postTickables = 0;
};

}  // namespace Halvex::Ticks
