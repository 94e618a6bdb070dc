#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "platform/collections/SlotTable.h"

namespace Platform::Collections {

// A hash set whose enumeration order is part of the game's behaviour.
// Elements occupy an array of slots: an insertion takes the most recently
// freed slot if there is one, else the slot after the highest one taken; a
// removal frees its slot; a set that becomes empty starts again at slot 0.
// Enumeration runs over the occupied slots in index order. So the order
// follows from the sequence of Add and Remove calls alone, whatever the
// hash values or the addresses: tie-breaks taken from it are the same on
// every run.
//
//     SlotOrderedSet<int> set;
//     set.Add(1); set.Add(2); set.Add(3);   // 1 2 3
//     set.Remove(1); set.Remove(2);         // _ _ 3
//     set.Add(4);                           // _ 4 3  (2's slot, freed last)
//     set.Add(5);                           // 5 4 3
//
// Lookup, Add and Remove take O(1) on average; once the set has held its
// largest number of elements, Add and Remove allocate nothing.
//
// Changing the set during a walk (range-for, iterators): Remove is allowed
// and safe. An element removed before the walk reaches it is not visited;
// removing the element being visited destroys it, so copy it first if the
// body still needs it. The walk ends where the slots end at that moment,
// also when the set empties and restarts. Add is safe for the walk itself
// (iterators are slot positions), but whether a new element is visited
// depends on the slot it takes: a freed slot behind the walk is missed, one
// ahead is visited. Callers that need additions to wait for the end of a walk
// (the tick loop) keep them aside and apply them afterwards.
//
// Hash and Eq that declare `is_transparent` allow lookups by another type
// (for example a raw pointer into a set of shared pointers).
template <class T, class Hash = std::hash<T>, class Eq = std::equal_to<T>>
class SlotOrderedSet {
    struct Identity {
        const T& operator()(const T& value) const { return value; }
    };
    using Table = detail::SlotTable<T, T, Identity, Hash, Eq>;

public:
    using value_type = T;
    using key_type = T;
    // Elements are read-only: changing one would break its hash.
    using iterator = typename Table::const_iterator;
    using const_iterator = typename Table::const_iterator;

    SlotOrderedSet() = default;

    // False, and no change, when an equal element is present.
    bool Add(const T& value) { return table.Insert(value, value).second; }
    bool Add(T&& value) {
        // The key is read before the element is moved in.
        return table.Insert(value, std::move(value)).second;
    }

    // False when no equal element is present. The element is destroyed after
    // the set has changed.
    bool Remove(const T& value) { return table.Extract(value).has_value(); }
    template <class K>
    requires detail::TransparentLookup<Hash, Eq>
    bool Remove(const K& key) { return table.Extract(key).has_value(); }
    // Takes the element out and hands it over.
    std::optional<T> Extract(const T& value) { return table.Extract(value); }

    bool Contains(const T& value) const { return table.Find(value) != nullptr; }
    template <class K>
    requires detail::TransparentLookup<Hash, Eq>
    bool Contains(const K& key) const { return table.Find(key) != nullptr; }
    // The stored element equal to `value`, or null.
    const T* Find(const T& value) const { return table.Find(value); }
    template <class K>
    requires detail::TransparentLookup<Hash, Eq>
    const T* Find(const K& key) const { return table.Find(key); }

    // Empties the set (it starts again at slot 0); elements are destroyed
    // after it is empty.
    void Clear() { table.Clear(); }
    void Reserve(std::size_t capacity) { table.Reserve(capacity); }

    std::size_t Count() const { return table.Count(); }
    bool Empty() const { return table.Empty(); }
    // One past the highest occupied slot (freed slots below it included).
    std::size_t SlotCount() const { return table.SlotCount(); }
    // The slot an element occupies, or nullopt.
    std::optional<std::size_t> SlotOf(const T& value) const { return table.SlotOf(value); }

    const_iterator begin() const { return table.begin(); }
    const_iterator end() const { return table.end(); }

    // The same elements, whatever their order.
    friend bool operator==(const SlotOrderedSet& a, const SlotOrderedSet& b) {
        if (a.Count() != b.Count()) return false;
        for (const T& value : a) {
            if (!b.Contains(value)) return false;
        }
        return true;
    }

private:
    Table table;
};

}  // namespace Platform::Collections
