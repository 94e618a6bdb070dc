#pragma once

#include <vector>

#include "inventory/shop/requirements/IPurchaseOptionRequirement.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::Shop {

// One way to pay for an offer, as presenters and callers see it. The two
// flags are independent: IsAvailable is "every requirement is fulfilled",
// CanBeFulfilled "the player could pay now" (constant true for ads and free
// options). Both are false until the option is initialized (the constant
// ones excepted).
class IReadOnlyPurchaseOption : public virtual Platform::Runtime::Object {
public:
    ~IReadOnlyPurchaseOption() override = default;

    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsAvailable() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> CanBeFulfilled() const = 0;
    // In the order given to the constructor.
    virtual const std::vector<PurchaseOptionRequirementPtr>& Requirements() const = 0;
};

}  // namespace Halvex::Shop
