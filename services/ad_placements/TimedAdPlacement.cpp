/*
 * Turns the result of one ad show into a reward, a signal to the OnAdWatched subscribers and a
 * bool for the caller of Watch.
 */
#include "services/ad_placements/TimedAdPlacement.h"

#include <string>
#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::TimedAdPlacements {

TimedAdPlacement::TimedAdPlacement(std::shared_ptr<Ads::IRewardedAd> rewardedAd)
    : rewardedAd(std::move(rewardedAd)),
      onAdWatched(std::make_shared<Platform::Reactive::Subject<Platform::Runtime::Unit>>()) {
    if (!this->rewardedAd) throw Platform::Runtime::ArgumentNullException("rewardedAd");
}

Platform::Tasks::Task<bool> TimedAdPlacement::Watch() {
    Platform::Tasks::Task<Ads::IRewardedAd::ShowResult> show = rewardedAd->Show();
    const Ads::IRewardedAd::ShowResult result = co_await show;
    switch (result) {
        case Ads::IRewardedAd::ShowResult::Success:
            // Granted before the signal, so subscribers find the reward in place; if granting
            // throws, neither the signal nor the true follows.
            OnSuccessfulWatch();
            onAdWatched->OnNext();
            co_return true;
        case Ads::IRewardedAd::ShowResult::Failure:
            co_return false;
    }
    // The switch has no default, so a result outside its two cases ends up here instead of passing
    // as a failure.
    throw Platform::Runtime::ArgumentOutOfRangeException("Unknown ad show result " +
                                                         std::to_string(static_cast<int>(result)));
}

}  // namespace Halvex::TimedAdPlacements
