#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "inventory/shop/requirements/IPurchaseOptionRequirement.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Halvex::Shop {

// Fulfilled exactly when every child is; an empty list is fulfilled. The
// flag is computed from the construction on and publishes only changes.
class CompositePurchaseOptionRequirement final : public IPurchaseOptionRequirement {
public:
    explicit CompositePurchaseOptionRequirement(std::vector<PurchaseOptionRequirementPtr> requirements);
    CompositePurchaseOptionRequirement(std::initializer_list<PurchaseOptionRequirementPtr> requirements)
        : CompositePurchaseOptionRequirement(std::vector<PurchaseOptionRequirementPtr>(requirements)) {}
    CompositePurchaseOptionRequirement(const CompositePurchaseOptionRequirement&) = delete;
    CompositePurchaseOptionRequirement& operator=(const CompositePurchaseOptionRequirement&) = delete;
    ~CompositePurchaseOptionRequirement() override;

    // Uses every child, in constructor order.
    void OnPurchaseOptionUsed() override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsFulfilled() const override { return isFulfilled; }

    const std::vector<PurchaseOptionRequirementPtr>& Requirements() const { return requirements; }

private:
    void Update();

    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isFulfilled =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    std::vector<PurchaseOptionRequirementPtr> requirements;
    Platform::Reactive::CompositeDisposable childSubscriptions;
};

}  // namespace Halvex::Shop
