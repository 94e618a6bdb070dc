/*
 * Wraps an existing reactive flag as a requirement. Subscribers receive the owner's property
 * itself, so no subscription or copy of the state is kept here.
 */
#pragma once

#include <utility>

#include "inventory/shop/requirements/IPurchaseOptionRequirement.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Shop {

// Mirrors a flag owned by somebody else; a use changes nothing.
class BoolPurchaseOptionRequirement : public IPurchaseOptionRequirement {
public:
    explicit BoolPurchaseOptionRequirement(Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> isFulfilled)
        : isFulfilled(std::move(isFulfilled)) {
        // The parameter shadows the member and has been moved from, so the check must go through
        // this->.
        if (!this->isFulfilled) throw Platform::Runtime::ArgumentNullException("isFulfilled");
    }

    void OnPurchaseOptionUsed() override {}
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsFulfilled() const override { return isFulfilled; }

private:
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> isFulfilled;
};

}  // namespace Halvex::Shop
