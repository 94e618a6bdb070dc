/*
 * Turns the signals of the rewarded ads into calls on the analytics service. Initialize connects
 * each bound ad to the two handlers, which build and send the reports. The ads have to be bound to
 * their assets before Initialize runs.
 */
#include "services/ads_analytics/AdsAnalyticsListener.h"

#include <utility>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"

namespace Halvex::Ads {

AdsAnalyticsListener::AdsAnalyticsListener(std::shared_ptr<Analytics::IAnalyticsService> analyticsService,
                                           std::vector<std::shared_ptr<RewardedAdReactiveAsset>> rewardedAds)
    : analyticsService(std::move(analyticsService)), rewardedAds(std::move(rewardedAds)) {
    if (!this->analyticsService) throw Platform::Runtime::ArgumentNullException("analyticsService");
}

void AdsAnalyticsListener::Initialize() {
    for (const std::shared_ptr<RewardedAdReactiveAsset>& asset : rewardedAds) {
        // A null asset, or one with no ad at this moment, is passed over and not looked at again
        // by this call.
        if (!asset) continue;
        std::shared_ptr<IRewardedAd> ad = asset->Value();
        if (!ad) continue;
        const std::string name = asset->PlacementName();
        // The name is copied into the callback, so it does not depend on the asset. Both callbacks
        // use `this`, which is why the destructor disposes the subscriptions.
        disposables.Add(ad->OnSuccess()->Subscribe(
            [this, name](const IRewardedAd::OptionalParameters& parameters) { OnSuccess(name, parameters); }));
        disposables.Add(ad->OnRevenuePaid().Add([this](const RevenuePaidData& data) { OnRevenuePaid(data); }));
    }
}

void AdsAnalyticsListener::OnSuccess(const std::string& adName,
                                     const IRewardedAd::OptionalParameters& additionalParameters) {
    Analytics::AnalyticsParameters parameters;
    parameters.emplace_back(std::string(RewardedAdPlacementParameterName),
                            std::make_shared<Platform::Runtime::Box<std::string>>(adName));
    if (additionalParameters) {
        for (const Analytics::AnalyticsParameter& entry : *additionalParameters) {
            // Thrown before LogEvent, so a clash sends nothing at all. Only the placement key is
            // checked: two extras that share another key are both passed on.
            if (entry.first == RewardedAdPlacementParameterName)
                throw Platform::Runtime::ArgumentException("An item with the same key has already been added. Key: " +
                                                           entry.first);
            parameters.push_back(entry);
        }
    }
    analyticsService->LogEvent(RewardedAdSuccessEventName, parameters);
}

void AdsAnalyticsListener::OnRevenuePaid(const RevenuePaidData& data) {
    analyticsService->LogAdRevenuePaid(data.AdNetwork(), data.AdUnitId(), data.Currency(), data.Revenue(), nullptr);
}

}  // namespace Halvex::Ads
