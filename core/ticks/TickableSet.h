#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/ticks/IPostTickable.h"
#include "core/ticks/IPreTickable.h"
#include "core/ticks/ITickable.h"

namespace Halvex::Ticks {

// A set of tickables by identity whose enumeration order is part of the
// tick loop's behaviour: members enumerate in order of addition, except that
// an object added after removals takes the slot of the most recently removed
// member that has not been refilled. So the set is a vector of slots with a
// LIFO list of freed slots, and a hash index from object to slot. An ordered
// set or a compacting vector would tick in another order.
//
// A member set also keeps each member's pre- and post-tick interfaces, found
// once when it joins, so a tick pass makes no casts. The pending sets only
// use objects as keys and never look into them.
class TickableSet {
public:
    explicit TickableSet(bool findsPassInterfaces) : findsPassInterfaces(findsPassInterfaces) {}

    struct Slot {
        ITickable* Tickable = nullptr;  // null: a freed slot
        IPreTickable* PreTickable = nullptr;
        IPostTickable* PostTickable = nullptr;
    };

    // False when the object is already a member.
    bool Add(std::shared_ptr<ITickable> tickable);
    // False when the object is not a member.
    bool Remove(const ITickable* tickable);
    bool Contains(const ITickable* tickable) const { return !index.empty() && index.find(tickable) != index.end(); }
    // Empties the set and forgets the freed slots.
    void Clear();

    std::size_t Count() const { return index.size(); }
    bool Empty() const { return index.empty(); }
    std::size_t PreTickableCount() const { return preTickables; }
    std::size_t PostTickableCount() const { return postTickables; }

    // Slots in enumeration order, freed ones included.
    std::size_t SlotCount() const { return slots.size(); }
    const Slot& SlotAt(std::size_t position) const { return slots[position]; }
    const std::shared_ptr<ITickable>& OwnerAt(std::size_t position) const { return owners[position]; }

private:
    std::vector<Slot> slots;
    // The owning pointers, beside the slots so that a pass reads only slots.
    std::vector<std::shared_ptr<ITickable>> owners;
    std::vector<std::size_t> freedSlots;
    std::unordered_map<const ITickable*, std::size_t> index;
    bool findsPassInterfaces;
    std::size_t preTickables = 0;
    std::size_t postTickables = 0;
};

}  // namespace Halvex::Ticks
