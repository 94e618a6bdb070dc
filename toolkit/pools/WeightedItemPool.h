#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/IRandom.h"
#include "platform/runtime/Random.h"
#include "toolkit/pools/IWeightedItemPool.h"

// Weighted pools:
// - `Halvex::WeightedPools::WeightedItemPool<T>` (header only): own entries
//   plus registered sequences held as `shared_ptr<const vector<WeightedItem>>`
//   (identity = the pointer; the caller keeps and may change them). Draws use
//   the engine's global random unless given an `IRandom`.

namespace Halvex::WeightedPools {

// Draws one item at random over its own entries and over entry sequences
// that callers register and keep owning (read afresh at every draw, so a pool
// can draw over several live collections). Weights are not checked: zero and
// negative ones take part in the sum and the walk as they are.
//
// Draws use the current engine's global random (the Platform::Runtime::Random
// attached to it) unless the pool was given a random source of its own.
template <class T>
class WeightedItemPool : public IWeightedItemPool<T> {
public:
    WeightedItemPool() = default;
    explicit WeightedItemPool(std::shared_ptr<Platform::Runtime::IRandom> random) : random(std::move(random)) {}

    // Appends the entry.
    void Add(const WeightedItem<T>& item) override { items.push_back(item); }
    // Removes the first equal entry; nothing when there is none.
    void Remove(const WeightedItem<T>& item) override {
        auto found = std::find(items.begin(), items.end(), item);
        if (found != items.end()) items.erase(found);
    }
    // Registers the sequence itself: entries added to it later take part in
    // later draws. A null sequence is an ArgumentNullException.
    void Add(WeightedItemSequence<T> sequence) override {
        if (!sequence) throw Platform::Runtime::ArgumentNullException("items");
        itemLists.push_back(std::move(sequence));
    }
    // Removes the first registration of that same sequence object.
    void Remove(const WeightedItemSequence<T>& sequence) override {
        auto found = std::find(itemLists.begin(), itemLists.end(), sequence);
        if (found != itemLists.end()) itemLists.erase(found);
    }
    void Clear() override {
        items.clear();
        itemLists.clear();
    }

    // 1. Sum the weights in walk order (own entries, then each sequence in
    //    registration order). 2. r = uniform in the closed range [0, total].
    // 3. Subtract each weight in the same order; the first entry after which r
    //    is at most 0 is drawn. The pool is unchanged by a draw.
    T Draw() override {
        float total = 0.0f;
        for (const WeightedItem<T>& entry : GetItems()) total += entry.Weight();
        float r = Source().Range(0.0f, total);
        for (const WeightedItem<T>& entry : GetItems()) {
            r -= entry.Weight();
            if (r <= 0.0f) return entry.Item();
        }
        // Empty, or a remainder left above 0 by rounding at the top of the range.
        throw Platform::Runtime::Exception("WeightedItemPool.Draw() failed to draw an item.");
    }

    // Every entry, lazily: the own entries in order, then each registered
    // sequence's entries in its own order.
    class ItemsView;
    ItemsView GetItems() const { return ItemsView(*this); }

private:
    Platform::Runtime::IRandom& Source() const {
        if (random) return *random;
        return Platform::Engine::Engine::RequireCurrent().FindOrAttach<Platform::Runtime::Random>();
    }

    std::vector<WeightedItem<T>> items;
    std::vector<WeightedItemSequence<T>> itemLists;
    std::shared_ptr<Platform::Runtime::IRandom> random;
};

template <class T>
class WeightedItemPool<T>::ItemsView {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = WeightedItem<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = const WeightedItem<T>*;
        using reference = const WeightedItem<T>&;

        Iterator() = default;
        reference operator*() const { return Current()[index]; }
        pointer operator->() const { return &Current()[index]; }
        Iterator& operator++() {
            ++index;
            SkipEmpty();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.list == b.list && a.index == b.index; }

    private:
        friend class ItemsView;
        // list 0 is the pool's own entries, list k the (k-1)th sequence.
        Iterator(const WeightedItemPool* pool, std::size_t list) : pool(pool), list(list) { SkipEmpty(); }

        std::size_t ListCount() const { return pool->itemLists.size() + 1; }
        const std::vector<WeightedItem<T>>& Current() const {
            return list == 0 ? pool->items : *pool->itemLists[list - 1];
        }
        void SkipEmpty() {
            while (list < ListCount() && index >= Current().size()) {
                ++list;
                index = 0;
            }
        }

        const WeightedItemPool* pool = nullptr;
        std::size_t list = 0;
        std::size_t index = 0;
    };

    Iterator begin() const { return Iterator(pool, 0); }
    Iterator end() const { return Iterator(pool, pool->itemLists.size() + 1); }

private:
    friend class WeightedItemPool;
    explicit ItemsView(const WeightedItemPool& pool) : pool(&pool) {}
    const WeightedItemPool* pool;
};

}  // namespace Halvex::WeightedPools
