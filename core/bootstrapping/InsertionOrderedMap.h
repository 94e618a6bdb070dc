#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Halvex::Bootstrapping {

// Hashes a key; strings hash through string_view so that lookups by a
// string_view or a literal need no temporary string.
template <class Key>
struct OrderedMapHash : std::hash<Key> {};

template <>
struct OrderedMapHash<std::string> {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

// A map that enumerates in insertion order and never removes single entries
// (only Clear). The container's binding order is defined by it, so it must
// not depend on hashing. Entries live in a vector; an index finds them.
template <class Key, class Value>
class InsertionOrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using iterator = typename std::vector<Entry>::iterator;

    // Adds the entry when the key is new; returns the stored value and
    // whether it was added.
    template <class K, class V>
    std::pair<Value*, bool> TryAdd(K&& key, V&& value) {
        if (Value* existing = Find(key)) return {existing, false};
        index.emplace(Key(key), entries.size());
        entries.emplace_back(std::forward<K>(key), std::forward<V>(value));
        return {&entries.back().second, true};
    }

    // The value of the key, created by `make` when the key is new.
    template <class K, class Make>
    Value& GetOrAdd(K&& key, Make&& make) {
        if (Value* existing = Find(key)) return *existing;
        index.emplace(Key(key), entries.size());
        entries.emplace_back(std::forward<K>(key), make());
        return entries.back().second;
    }

    template <class K>
    Value* Find(const K& key) {
        auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    template <class K>
    const Value* Find(const K& key) const {
        auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    template <class K>
    bool Contains(const K& key) const {
        return index.find(key) != index.end();
    }

    std::size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    void Clear() {
        entries.clear();
        index.clear();
    }

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<Key, std::size_t, OrderedMapHash<Key>, std::equal_to<>> index;
};

}  // namespace Halvex::Bootstrapping
