#pragma once

#include <memory>

#include "inventory/shop/requirements/IReadOnlyPurchaseOptionRequirement.h"

namespace Halvex::Shop {

class IPurchaseOptionRequirement : public virtual IReadOnlyPurchaseOptionRequirement {
public:
    // Told by the option after every successful payment, in the order of
    // the option's requirement list.
    virtual void OnPurchaseOptionUsed() = 0;
};

using PurchaseOptionRequirementPtr = std::shared_ptr<IPurchaseOptionRequirement>;

}  // namespace Halvex::Shop
