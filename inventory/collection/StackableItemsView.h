#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "inventory/items/IStackableInventoryItem.h"
#include "platform/collections/SlotOrderedDictionary.h"

namespace Halvex::Inventory {

// Hashes item ids through string_view, so lookups by a view or a literal
// need no temporary string.
struct ItemIdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const noexcept { return std::hash<std::string_view>{}(id); }
};

// The stacks of one amount type by id, in the order the ids were first
// stored (stacks never leave it).
template <class T>
using StackableItemMap =
    Platform::Collections::SlotOrderedDictionary<std::string, StackableItemPtr<T>, ItemIdHash, std::equal_to<>>;

// The stacks of one amount type as a live view in the inventory's order.
// It is valid as long as the inventory; the inventory must not change while
// it is walked.
template <class T>
class StackableItemsView {
    using MapIterator = typename StackableItemMap<T>::const_iterator;

public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = StackableItemPtr<T>;
        using difference_type = std::ptrdiff_t;
        using reference = const StackableItemPtr<T>&;
        using pointer = const StackableItemPtr<T>*;

        iterator() = default;
        explicit iterator(MapIterator position) : position(position) {}
        reference operator*() const { return position->second; }
        pointer operator->() const { return &position->second; }
        iterator& operator++() {
            ++position;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++position;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.position == b.position; }

    private:
        MapIterator position;
    };

    StackableItemsView() = default;
    explicit StackableItemsView(const StackableItemMap<T>& map) : map(&map) {}

    iterator begin() const { return map ? iterator(map->begin()) : iterator(); }
    iterator end() const { return map ? iterator(map->end()) : iterator(); }
    std::size_t size() const { return map ? map->Count() : 0; }
    bool empty() const { return size() == 0; }

private:
    const StackableItemMap<T>* map = nullptr;
};

}  // namespace Halvex::Inventory
