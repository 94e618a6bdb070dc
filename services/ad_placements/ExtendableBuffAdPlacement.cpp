/*
 * WatchAd and the countdown in WaitForInactive both change activeTimeLeft and then recompute
 * canWatchAd, so the two stay in step. Whether isActive was already set before a successful ad
 * decides if WatchAd starts a countdown or only extends the running one. The countdown is detached
 * from WatchAd's task and ends early only through lifetime or an error.
 */
#include "services/ad_placements/ExtendableBuffAdPlacement.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace Halvex::ExtendableBuffAdPlacements {

using Platform::Runtime::TimeSpan;

ExtendableBuffAdPlacement::ExtendableBuffAdPlacement(std::shared_ptr<Ads::IRewardedAd> rewardedAd,
                                                     std::shared_ptr<const ExtendableBuffAdPlacementConfig> config)
    : rewardedAd(std::move(rewardedAd)),
      config(std::move(config)),
      isActive(std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false)),
      canWatchAd(std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(true)) {
    // The parameters have the members' names and are already moved from, so the checks must go
    // through this->.
    if (!this->rewardedAd) throw Platform::Runtime::ArgumentNullException("rewardedAd");
    if (!this->config) throw Platform::Runtime::ArgumentNullException("config");
}

ExtendableBuffAdPlacement::~ExtendableBuffAdPlacement() {
    // The countdown uses this object's members after each wait, so its token is cancelled before
    // they are destroyed.
    lifetime.Cancel();
}

TimeSpan ExtendableBuffAdPlacement::MaxActiveTime() const {
    return TimeSpan::FromSeconds(config->MaxActiveTimeInSeconds);
}

void ExtendableBuffAdPlacement::UpdateCanWatchAd() {
    // With 300 s per ad and a maximum of 900 s, 600 s left gives 900 <= 900 and true, while 601 s
    // gives false.
    canWatchAd->SetValue(activeTimeLeft + TimeSpan::FromSeconds(config->AddedTimePerAdInSeconds) <= MaxActiveTime());
}

Platform::Tasks::Task<bool> ExtendableBuffAdPlacement::WatchAd() {
    Platform::Tasks::Task<Ads::IRewardedAd::ShowResult> show = rewardedAd->Show();
    const Ads::IRewardedAd::ShowResult result = co_await show;
    if (result != Ads::IRewardedAd::ShowResult::Success) co_return false;

    // Read before the flag is set; afterwards it would be true every time and no countdown would
    // start.
    const bool wasActive = isActive->Value();
    isActive->SetValue(true);
    activeTimeLeft += TimeSpan::FromSeconds(config->AddedTimePerAdInSeconds);
    // With 700 s left, 300 s per ad and a maximum of 900 s, the sum of 1000 s is cut to 900 s.
    activeTimeLeft = TimeSpan::FromSeconds(
        std::min(activeTimeLeft.TotalSeconds(), static_cast<double>(config->MaxActiveTimeInSeconds)));
    UpdateCanWatchAd();
    // Started only once the time is added, because the countdown's loop ends as soon as it finds
    // none left.
    if (!wasActive) WaitForInactive(lifetime.Token()).Forget();
    co_return true;
}

Platform::Tasks::Task<void> ExtendableBuffAdPlacement::WaitForInactive(Platform::Tasks::CancellationToken token) {
    OnActive();
    while (activeTimeLeft > TimeSpan::Zero()) {
        Platform::Tasks::Task<void> frame = Platform::Tasks::Yield(Platform::Engine::FramePhase::Update, token);
        co_await frame;
        activeTimeLeft -= TimeSpan::FromSeconds(Platform::Engine::Engine::RequireCurrent().Time().DeltaTime());
        UpdateCanWatchAd();
    }
    // The flag falls before OnInactive runs, so the hook already sees an inactive buff.
    isActive->SetValue(false);
    OnInactive();
}

}  // namespace Halvex::ExtendableBuffAdPlacements
