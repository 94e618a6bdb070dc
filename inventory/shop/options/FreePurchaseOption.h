#pragma once

#include <vector>

#include "inventory/shop/options/PurchaseOption.h"

namespace Halvex::Shop {

// Costs nothing; gated by its requirements alone. Completes at once.
class FreePurchaseOption final : public PurchaseOption {
public:
    explicit FreePurchaseOption(std::vector<PurchaseOptionRequirementPtr> requirements = {});

    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> CanBeFulfilled() const override { return canBeFulfilled; }
    Platform::Tasks::Task<Result> TryFulfill() override;
    void GiveBackPayment() override {}

private:
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> canBeFulfilled;
};

}  // namespace Halvex::Shop
