#pragma once

#include <memory>
#include <vector>

#include "toolkit/pools/IReadOnlyWeightedItemPool.h"
#include "toolkit/pools/WeightedItem.h"

namespace Halvex::WeightedPools {

// A list of entries that the caller owns and may change between draws; the
// pool keeps a reference to it, never a copy.
template <class T>
using WeightedItemSequence = std::shared_ptr<const std::vector<WeightedItem<T>>>;

template <class T>
class IWeightedItemPool : public IReadOnlyWeightedItemPool<T> {
public:
    virtual void Add(const WeightedItem<T>& item) = 0;
    virtual void Remove(const WeightedItem<T>& item) = 0;
    virtual void Add(WeightedItemSequence<T> items) = 0;
    virtual void Remove(const WeightedItemSequence<T>& items) = 0;
    virtual void Clear() = 0;
};

}  // namespace Halvex::WeightedPools
