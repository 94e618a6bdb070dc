#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/collections/SlotTable.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Collections {

// A hash dictionary whose enumeration order is part of the game's behaviour,
// with the slot rule of SlotOrderedSet: a new key takes the most recently
// freed slot, else the slot after the highest one taken; a removal frees its
// slot; a dictionary that becomes empty starts again at slot 0; enumeration
// runs over the occupied slots in index order. Replacing the value of a key
// keeps its slot. Saved dictionaries are written in this order, so the same
// play gives the same bytes on every run.
//
// Entries are std::pair<const K, V> (structured bindings work); lookup,
// insertion and removal take O(1) on average and allocate nothing once the
// dictionary has held its largest number of entries.
//
// Changing the dictionary during a walk follows SlotOrderedSet: removals are
// safe (an entry removed before the walk reaches it is not visited; removing
// the entry being visited destroys it), values may be changed in place, and
// an entry added during the walk is visited only if its slot lies ahead.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class SlotOrderedDictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

private:
    struct KeyOfEntry {
        const K& operator()(const value_type& entry) const { return entry.first; }
    };
    using Table = detail::SlotTable<value_type, K, KeyOfEntry, Hash, Eq>;

public:
    using iterator = typename Table::iterator;
    using const_iterator = typename Table::const_iterator;

    SlotOrderedDictionary() = default;

    // Adds the entry unless the key is present; false, and no change, then.
    bool TryAdd(const K& key, V value) {
        return table
            .Insert(key, std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple(std::move(value)))
            .second;
    }
    // ArgumentException when the key is present.
    void Add(const K& key, V value) {
        if (!TryAdd(key, std::move(value))) {
            throw Runtime::ArgumentException("An item with the same key has already been added.");
        }
    }
    // Adds the entry, or replaces the value of a present key in its slot.
    void Set(const K& key, V value) {
        if (V* present = Find(key)) {
            *present = std::move(value);
        } else {
            TryAdd(key, std::move(value));
        }
    }
    // The value of the key, added as V{} when the key is missing.
    V& operator[](const K& key) {
        return table.Insert(key, std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple())
            .first->second;
    }

    // KeyNotFoundException when the key is missing.
    V& At(const K& key) {
        if (V* value = Find(key)) return *value;
        throw Runtime::KeyNotFoundException("The given key was not present in the dictionary.");
    }
    const V& At(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw Runtime::KeyNotFoundException("The given key was not present in the dictionary.");
    }
    // The value of the key, or null.
    V* Find(const K& key) { return ValueOf(table.Find(key)); }
    const V* Find(const K& key) const { return ValueOf(table.Find(key)); }
    template <class Q>
    requires detail::TransparentLookup<Hash, Eq> V* Find(const Q& key) { return ValueOf(table.Find(key)); }
    template <class Q>
    requires detail::TransparentLookup<Hash, Eq>
    const V* Find(const Q& key) const { return ValueOf(table.Find(key)); }
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (found) value = *found;
        return found != nullptr;
    }
    bool ContainsKey(const K& key) const { return table.Find(key) != nullptr; }
    template <class Q>
    requires detail::TransparentLookup<Hash, Eq>
    bool ContainsKey(const Q& key) const { return table.Find(key) != nullptr; }

    // False when the key is missing. The entry is destroyed after the
    // dictionary has changed.
    bool Remove(const K& key) { return table.Extract(key).has_value(); }
    template <class Q>
    requires detail::TransparentLookup<Hash, Eq>
    bool Remove(const Q& key) { return table.Extract(key).has_value(); }
    // Takes the entry out and hands it over.
    std::optional<value_type> Extract(const K& key) { return table.Extract(key); }

    // Empties the dictionary (it starts again at slot 0); entries are
    // destroyed after it is empty.
    void Clear() { table.Clear(); }
    void Reserve(std::size_t capacity) { table.Reserve(capacity); }

    std::size_t Count() const { return table.Count(); }
    bool Empty() const { return table.Empty(); }
    // One past the highest occupied slot (freed slots below it included).
    std::size_t SlotCount() const { return table.SlotCount(); }
    // The slot a key occupies, or nullopt.
    std::optional<std::size_t> SlotOf(const K& key) const { return table.SlotOf(key); }

    iterator begin() { return table.begin(); }
    iterator end() { return table.end(); }
    const_iterator begin() const { return table.begin(); }
    const_iterator end() const { return table.end(); }

    // The same keys with equal values, whatever their order.
    friend bool operator==(const SlotOrderedDictionary& a, const SlotOrderedDictionary& b) {
        if (a.Count() != b.Count()) return false;
        for (const auto& [key, value] : a) {
            const V* other = b.Find(key);
            if (other == nullptr || !(*other == value)) return false;
        }
        return true;
    }

private:
    static V* ValueOf(value_type* entry) { return entry ? &entry->second : nullptr; }
    static const V* ValueOf(const value_type* entry) { return entry ? &entry->second : nullptr; }

    Table table;
};

}  // namespace Platform::Collections
