#pragma once

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::Shop {

// A condition that gates a purchase option: the option is available only
// while every one of its requirements is fulfilled.
class IReadOnlyPurchaseOptionRequirement : public virtual Platform::Runtime::Object {
public:
    ~IReadOnlyPurchaseOptionRequirement() override = default;

    // Gives its current value to every new subscriber at once.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsFulfilled() const = 0;
};

}  // namespace Halvex::Shop
