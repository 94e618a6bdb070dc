/*
 * Fulfils a purchase without taking anything. Nothing is awaited, so unlike the other options it
 * need not hold itself alive.
 */
#include "inventory/shop/options/FreePurchaseOption.h"

#include <utility>

#include "inventory/shop/options/PurchaseOptionFailures.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Halvex::Shop {

FreePurchaseOption::FreePurchaseOption(std::vector<PurchaseOptionRequirementPtr> requirements)
    : PurchaseOption(std::move(requirements)),
      canBeFulfilled(std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(true)) {}

Platform::Tasks::Task<IPurchaseOption::Result> FreePurchaseOption::TryFulfill() {
    // Checked before the requirements are used, so a refused attempt leaves them as they were.
    if (!IsAvailable()->Value() || !CanBeFulfilled()->Value())
        return Platform::Tasks::FromResult(Failure(PurchaseOptionFailures::NotAvailable));
    UseRequirements();
    return Platform::Tasks::FromResult(Success());
}

}  // namespace Halvex::Shop
