#pragma once

#include <utility>

namespace Halvex::WeightedPools {

// One entry of a weighted pool: an item and its weight. Immutable; equal when
// the items are equal and the weights are equal.
template <class T>
class WeightedItem {
public:
    WeightedItem(T item, float weight) : item(std::move(item)), weight(weight) {}

    const T& Item() const { return item; }
    float Weight() const { return weight; }

    friend bool operator==(const WeightedItem& a, const WeightedItem& b) {
        return a.item == b.item && a.weight == b.weight;
    }

private:
    T item;
    float weight;
};

}  // namespace Halvex::WeightedPools
