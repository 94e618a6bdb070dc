#pragma once

#include "platform/runtime/Object.h"

namespace Halvex::WeightedPools {

template <class T>
class IReadOnlyWeightedItemPool : public virtual Platform::Runtime::Object {
public:
    // The item of one entry, chosen with a probability proportional to its
    // weight.
    virtual T Draw() = 0;
};

}  // namespace Halvex::WeightedPools
