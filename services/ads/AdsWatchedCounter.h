#pragma once

#include <memory>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "services/ads/IRewardedAd.h"

namespace Halvex::Ads {

// The running total of successful ads over a set of placements, from the
// saved total on. A saved total below zero (only a damaged save has one)
// starts from 0, with a warning on the engine's log.
class AdsWatchedCounter final : public IInitializable, public Platform::Runtime::IDisposable {
public:
    AdsWatchedCounter(int savedCount, std::vector<std::shared_ptr<IRewardedAd>> rewardedAds);

    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<int>> AdsWatchedCount() const {
        return adsWatchedCount;
    }

    // Counts every success of every placement from now on.
    void Initialize() override;
    void Dispose() override;

private:
    Platform::Reactive::CompositeDisposable disposables;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<int>> adsWatchedCount;
    std::vector<std::shared_ptr<IRewardedAd>> rewardedAds;
};

}  // namespace Halvex::Ads
