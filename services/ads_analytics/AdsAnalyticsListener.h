#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/runtime/IDisposable.h"
#include "services/ads/IRewardedAd.h"
#include "services/ads/RewardedAdReactiveAsset.h"
#include "services/analytics/IAnalyticsService.h"

namespace Halvex::Ads {

// Reports every successful rewarded ad ("rewarded_ad_success" with the
// placement's name as "ad_placement", then the show's own parameters) and
// every paid impression (the service's ad-revenue report) of the ads bound
// to the given assets at Initialize.
class AdsAnalyticsListener final : public virtual IInitializable, public virtual Platform::Runtime::IDisposable {
public:
    static constexpr std::string_view RewardedAdSuccessEventName = "rewarded_ad_success";
    static constexpr std::string_view RewardedAdPlacementParameterName = "ad_placement";

    AdsAnalyticsListener(std::shared_ptr<Analytics::IAnalyticsService> analyticsService,
                         std::vector<std::shared_ptr<RewardedAdReactiveAsset>> rewardedAds);
    AdsAnalyticsListener(const AdsAnalyticsListener&) = delete;
    AdsAnalyticsListener& operator=(const AdsAnalyticsListener&) = delete;
    ~AdsAnalyticsListener() override { disposables.Dispose(); }

    void Initialize() override;
    void Dispose() override { disposables.Clear(); }

    // An extra parameter named "ad_placement" fails with ArgumentException.
    void OnSuccess(const std::string& adName, const IRewardedAd::OptionalParameters& additionalParameters);
    void OnRevenuePaid(const RevenuePaidData& data);

private:
    std::shared_ptr<Analytics::IAnalyticsService> analyticsService;
    std::vector<std::shared_ptr<RewardedAdReactiveAsset>> rewardedAds;
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Ads
