/*
 * Takes a finished ad as the payment. CanBeFulfilled is constantly true, so what can vary in its
 * availability comes from the base class and the requirements.
 */
#include "inventory/shop/options/AdPurchaseOption.h"

#include <utility>

#include "inventory/shop/options/PurchaseOptionFailures.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Shop {

AdPurchaseOption::AdPurchaseOption(std::shared_ptr<Ads::IRewardedAd> ad,
                                   std::vector<PurchaseOptionRequirementPtr> requirements)
    : PurchaseOption(std::move(requirements)),
      canBeFulfilled(std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(true)),
      ad(std::move(ad)) {
    // The parameter has been moved from, so the member is tested.
    if (!this->ad) throw Platform::Runtime::ArgumentNullException("ad");
}

Platform::Tasks::Task<IPurchaseOption::Result> AdPurchaseOption::TryFulfill() {
    // Held while the ad shows.
    std::shared_ptr<PurchaseOption> self = weak_from_this().lock();
    // Availability is read once, before the ad; a change while it shows does not cost the player
    // the purchase.
    if (!IsAvailable()->Value()) co_return Failure(PurchaseOptionFailures::NotAvailable);
    const Ads::IRewardedAd::ShowResult shown = co_await ad->Show();
    if (shown != Ads::IRewardedAd::ShowResult::Success) co_return Failure(PurchaseOptionFailures::AdFailedToShow);
    // Comes after the ad, so only a successful payment uses the requirements up.
    UseRequirements();
    co_return Success();
}

}  // namespace Halvex::Shop
