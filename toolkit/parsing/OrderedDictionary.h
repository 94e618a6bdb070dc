/*
 * Keeps the entries in a vector, which gives the order, and a hash map from each key to its
 * position there, which gives the lookup. Add extends both together, and as no method removes or
 * reorders entries, the stored positions stay right. Find, and through it At and GetOrAdd, goes
 * from the map to the vector.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Parsing {

// A map from text keys that enumerates in insertion order, as the tables'
// column and row order require. Keys are unique: adding one twice is an
// ArgumentException, reading a missing one a KeyNotFoundException.
template <class V>
class OrderedDictionary {
public:
    using Entry = std::pair<std::string, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.first, entry.second);
    }

    void Add(std::string key, V value) {
        if (index.contains(key))
            throw Platform::Runtime::ArgumentException("An item with the same key has already been added. Key: " + key);
        // The index entry comes first: it needs the size before the append, which is the new
        // entry's position, and the key before it is moved away. With two entries stored, the
        // third gets position 2.
        index.emplace(key, entries.size());
        entries.emplace_back(std::move(key), std::move(value));
    }
    // The value under key, added (default-made) when it is missing.
    V& GetOrAdd(std::string_view key) {
        if (V* found = Find(key)) return *found;
        Add(std::string(key), V{});
        return entries.back().second;
    }

    const V* Find(std::string_view key) const {
        auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    // The pointer leads into the vector, so a later Add that makes the vector grow leaves it
    // dangling.
    V* Find(std::string_view key) {
        auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    const V& At(std::string_view key) const {
        if (const V* found = Find(key)) return *found;
        throw Platform::Runtime::KeyNotFoundException("The given key '" + std::string(key) +
                                                      "' was not present in the dictionary.");
    }
    bool Contains(std::string_view key) const { return index.find(key) != index.end(); }

    std::size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    // Order counts: the same pairs added in another order compare unequal.
    friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) { return a.entries == b.entries; }

private:
    // Being transparent, together with equal_to<>, lets a string_view be looked up without
    // building a string first.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index;
};

}  // namespace Halvex::Parsing
