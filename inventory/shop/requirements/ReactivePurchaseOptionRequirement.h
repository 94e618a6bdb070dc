#pragma once

#include "inventory/shop/requirements/BoolPurchaseOptionRequirement.h"

namespace Halvex::Shop {

// The same mirror of an outside flag, under the name callers that hand in a
// derived reactive value use.
class ReactivePurchaseOptionRequirement final : public BoolPurchaseOptionRequirement {
public:
    using BoolPurchaseOptionRequirement::BoolPurchaseOptionRequirement;
};

}  // namespace Halvex::Shop
