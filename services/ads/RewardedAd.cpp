/*
 * Takes one ad unit through a cycle of load, show and load again. Initialize asks for the first
 * load, and RunShow asks for the next after each show that completes. Both Show overloads end in
 * RunShow, and each load request goes through LoadAfter. The subscription made in Initialize is
 * separate from that cycle, so Dispose ends the revenue forwarding but cancels no load or show.
 */
#include "services/ads/RewardedAd.h"

#include <utility>

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace Halvex::Ads {

namespace {

// The provider and the id are taken by value, so the coroutine owns what it needs after the wait
// and does not depend on the RewardedAd. A zero or negative delay skips the wait.
Platform::Tasks::Task<void> LoadAfter(std::shared_ptr<IRewardedAdProvider> provider, std::string adId,
                                      Platform::Runtime::TimeSpan delay) {
    if (delay > Platform::Runtime::TimeSpan::Zero()) {
        Platform::Tasks::Task<void> wait = Platform::Tasks::Delay(delay);
        co_await wait;
    }
    provider->LoadRewardedAd(adId);
}

}  // namespace

RewardedAd::RewardedAd(std::string adId, std::string adName, std::function<void()> onSuccess,
                       std::function<void()> onAdNotAvailable, std::shared_ptr<IRewardedAdProvider> provider)
    : name(std::move(adName)),
      adId(std::move(adId)),
      onSuccess(std::make_shared<Platform::Reactive::Subject<OptionalParameters>>()),
      onAdNotAvailable(std::move(onAdNotAvailable)),
      provider(std::move(provider)),
      onSuccessCallback(std::move(onSuccess)) {
    if (!this->provider) throw Platform::Runtime::ArgumentNullException("provider");
}

void RewardedAd::Initialize() {
    ReloadImmediate();
    // The provider reports impressions of any unit, so without the id check each RewardedAd would
    // raise the revenue of the others too.
    disposables.Add(provider->OnRevenuePaid()->Subscribe([this](const RevenuePaidData& data) {
        if (data.AdUnitId() == adId) onRevenuePaid.Raise(data);
    }));
}

void RewardedAd::Dispose() {
    disposables.Clear();
}

Platform::Tasks::Task<IRewardedAd::ShowResult> RewardedAd::Show() {
    return Show(nullptr);
}

Platform::Tasks::Task<IRewardedAd::ShowResult> RewardedAd::Show(OptionalParameters optionalParameters) {
    return RunShow(*this, std::move(optionalParameters));
}

Platform::Tasks::Task<IRewardedAd::ShowResult> RewardedAd::RunShow(RewardedAd& ad,
                                                                   OptionalParameters optionalParameters) {
    if (!ad.provider->IsRewardedAdReady(ad.adId)) {
        if (ad.onAdNotAvailable) ad.onAdNotAvailable();
        co_return ShowResult::Failure;
    }
    Platform::Tasks::Task<ShowResult> show = ad.provider->ShowRewardedAd(ad.adId);
    const ShowResult result = co_await show;
    if (result == ShowResult::Success) {
        ad.onSuccess->OnNext(optionalParameters);
        if (ad.onSuccessCallback) ad.onSuccessCallback();
    }
    // Reached after a Failure result as well as a Success.
    ad.ReloadImmediate();
    co_return result;
}

void RewardedAd::Reload(Platform::Runtime::TimeSpan delay) {
    LoadAfter(provider, adId, delay).Forget();
}

}  // namespace Halvex::Ads
