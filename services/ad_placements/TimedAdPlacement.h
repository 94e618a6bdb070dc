#pragma once

#include <memory>

#include "platform/reactive/Subject.h"
#include "services/ad_placements/ITimedAdPlacement.h"
#include "services/ads/IRewardedAd.h"

namespace Halvex::TimedAdPlacements {

// The base of the game's timed offers over one rewarded ad: a subclass says
// when it can be offered and for how long, and grants its reward in
// OnSuccessfulWatch.
class TimedAdPlacement : public virtual ITimedAdPlacement {
public:
    explicit TimedAdPlacement(std::shared_ptr<Ads::IRewardedAd> rewardedAd);

    int ShowPriority() const override { return 0; }
    // Success: the reward, then OnAdWatched, then true. Failure: false and
    // nothing else. An error of the show reaches the caller.
    Platform::Tasks::Task<bool> Watch() override;
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnAdWatched() const override { return onAdWatched; }

protected:
    virtual void OnSuccessfulWatch() = 0;

    const std::shared_ptr<Ads::IRewardedAd>& RewardedAd() const { return rewardedAd; }

private:
    std::shared_ptr<Ads::IRewardedAd> rewardedAd;
    std::shared_ptr<Platform::Reactive::Subject<Platform::Runtime::Unit>> onAdWatched;
};

}  // namespace Halvex::TimedAdPlacements
