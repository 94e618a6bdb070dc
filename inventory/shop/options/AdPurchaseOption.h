#pragma once

#include <memory>
#include <vector>

#include "inventory/shop/options/PurchaseOption.h"
#include "services/ads/IRewardedAd.h"

namespace Halvex::Shop {

// Pays by watching a rewarded ad to its end.
class AdPurchaseOption final : public PurchaseOption {
public:
    explicit AdPurchaseOption(std::shared_ptr<Ads::IRewardedAd> ad,
                              std::vector<PurchaseOptionRequirementPtr> requirements = {});

    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> CanBeFulfilled() const override { return canBeFulfilled; }
    // Not available: fails without showing the ad. An ad that does not
    // report Success fails and leaves the requirements as they are.
    Platform::Tasks::Task<Result> TryFulfill() override;
    // A watched ad cannot be given back.
    void GiveBackPayment() override {}

    const std::shared_ptr<Ads::IRewardedAd>& Ad() const { return ad; }

private:
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> canBeFulfilled;
    std::shared_ptr<Ads::IRewardedAd> ad;
};

}  // namespace Halvex::Shop
