/*
 * Forwards each rewarded ad's paid revenue to the SingularController. Initialize subscribes to the
 * ads the slots hold at that moment and Dispose ends those subscriptions, so a second Initialize
 * without a Dispose between would report each payment twice.
 */
#include "integrations/singular/SingularAdsAnalyticsListener.h"

#include "platform/runtime/Exceptions.h"
#include "services/ads/RevenuePaidData.h"

namespace Halvex::SDKs::Singular {

SingularAdsAnalyticsListener::SingularAdsAnalyticsListener(std::vector<RewardedAdHolder> rewardedAds,
                                                           std::shared_ptr<SingularController> singularController)
    : rewardedAds(std::move(rewardedAds)), singularController(std::move(singularController)) {
    if (!this->singularController) throw Platform::Runtime::ArgumentNullException("singularController");
}

void SingularAdsAnalyticsListener::Initialize() {
    for (const RewardedAdHolder& holder : rewardedAds) {
        // Empty slots are normal and skipped: of three holders, one null and one without an ad, a
        // single subscription results.
        if (!holder) continue;
        std::shared_ptr<Ads::IRewardedAd> ad = holder->Value();
        if (!ad) continue;
        // The controller is shared with the handler, which the ad keeps.
        auto handler = ad->OnRevenuePaid().Add([controller = singularController](const Ads::RevenuePaidData& data) {
            controller->SendAdRevenueEvent(data.AdNetwork(), data.Currency(), data.Revenue(), data.AdUnitId());
        });
        onSuccessSubscriptions.emplace_back(ad, std::move(handler));
    }
}

void SingularAdsAnalyticsListener::Dispose() {
    for (auto& [ad, handler] : onSuccessSubscriptions) {
        if (handler) handler->Dispose();
    }
    // Emptying the list makes a repeated Dispose do nothing.
    onSuccessSubscriptions.clear();
}

}  // namespace Halvex::SDKs::Singular
