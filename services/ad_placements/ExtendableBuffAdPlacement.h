#pragma once

#include <memory>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "services/ad_placements/ExtendableBuffAdPlacementConfig.h"
#include "services/ad_placements/IExtendableBuffAdPlacement.h"
#include "services/ads/IRewardedAd.h"

namespace Halvex::ExtendableBuffAdPlacements {

// The base of the game's ad-bought buffs. A successful ad makes the buff
// active and adds AddedTimePerAdInSeconds to the time left, capped at
// MaxActiveTimeInSeconds; the first one starts the countdown, which calls
// OnActive, then takes each frame's scaled time off the time left (also
// while another ad is on screen), and once nothing is left turns IsActive
// false and calls OnInactive. Later ads only add time. Durations are whole
// milliseconds, each frame's delta too; the time left may end slightly below
// zero, and the next ad adds to that. The time left is not saved.
//
// WatchAd does not look at CanWatchAd: the buttons do. A failed or missing ad
// changes nothing; an error of the show reaches the caller of WatchAd; an
// error of OnActive or OnInactive ends the countdown and reaches the
// engine's log.
class ExtendableBuffAdPlacement : public virtual IExtendableBuffAdPlacement {
public:
    ExtendableBuffAdPlacement(std::shared_ptr<Ads::IRewardedAd> rewardedAd,
                              std::shared_ptr<const ExtendableBuffAdPlacementConfig> config);
    ~ExtendableBuffAdPlacement() override;
    ExtendableBuffAdPlacement(const ExtendableBuffAdPlacement&) = delete;
    ExtendableBuffAdPlacement& operator=(const ExtendableBuffAdPlacement&) = delete;

    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<bool>> IsActive() const override { return isActive; }
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<bool>> CanWatchAd() const override {
        return canWatchAd;
    }
    Platform::Runtime::TimeSpan ActiveTimeLeft() const override { return activeTimeLeft; }
    // The config's maximum, read at each call.
    Platform::Runtime::TimeSpan MaxActiveTime() const override;
    Platform::Tasks::Task<bool> WatchAd() override;

protected:
    // The buff has started.
    virtual void OnActive() = 0;
    // Its time has run out.
    virtual void OnInactive() = 0;

    const ExtendableBuffAdPlacementConfig& Config() const { return *config; }

private:
    Platform::Tasks::Task<void> WaitForInactive(Platform::Tasks::CancellationToken token);
    void UpdateCanWatchAd();

    std::shared_ptr<Ads::IRewardedAd> rewardedAd;
    std::shared_ptr<const ExtendableBuffAdPlacementConfig> config;
    Platform::Runtime::TimeSpan activeTimeLeft;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isActive;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> canWatchAd;
    // Only the placement's end stops a countdown.
    Platform::Tasks::CancellationTokenSource lifetime;
};

}  // namespace Halvex::ExtendableBuffAdPlacements
