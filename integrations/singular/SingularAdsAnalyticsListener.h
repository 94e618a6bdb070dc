#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "integrations/singular/SingularController.h"
#include "platform/reactive/Disposable.h"
#include "platform/runtime/IDisposable.h"
#include "services/ads/IRewardedAd.h"

namespace Halvex::SDKs::Singular {

// Reports the revenue of every rewarded ad to the attribution SDK. Each
// holder's ad is taken when the listener is initialized (after start-up,
// once the ads are bound); the holders must not hold one ad twice.
class SingularAdsAnalyticsListener final : public IInitializable, public Platform::Runtime::IDisposable {
public:
    using RewardedAdHolder = std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Ads::IRewardedAd>>;

    SingularAdsAnalyticsListener(std::vector<RewardedAdHolder> rewardedAds,
                                 std::shared_ptr<SingularController> singularController);

    void Initialize() override;
    // Removes every handler from its ad.
    void Dispose() override;

private:
    std::vector<RewardedAdHolder> rewardedAds;
    std::shared_ptr<SingularController> singularController;
    // In the order the ads were taken.
    std::vector<std::pair<std::weak_ptr<Ads::IRewardedAd>, Platform::Reactive::DisposablePtr>> onSuccessSubscriptions;
};

}  // namespace Halvex::SDKs::Singular
