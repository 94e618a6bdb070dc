#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "services/ad_placements/ITimedAdPlacementManager.h"
#include "services/ad_placements/TimedAdPlacementManagerConfig.h"

namespace Halvex::TimedAdPlacements {

// Decides which timed offer is up when. While enabled it runs one cycle on
// the frame loop (scaled game time, update phase): a random initial delay,
// then again and again: choose an offer (one check per frame while there is
// none), keep it up for its active time, which runs down only while
// `tickActiveTime` holds and ends at the next frame step after a watch, then
// a random gap.
//
// The choice: the placements that can be activated, in their order; with
// more than one, the last one offered is left out; of those, the ones of
// the highest priority; of those, the one with the smallest of one unit draw
// each, in order (ties keep the order).
//
// Random draws, per offer: the delay before it (the initial delay for the
// first), then one per top-priority candidate, from the engine's random
// source (RandomSource, which tests script). Delays and the time left are
// durations rounded to whole milliseconds, each frame's delta too.
//
// Turning the enabled flag false ends the cycle and clears the offer; true
// starts a fresh cycle with a fresh initial delay. The last offered
// placement is remembered across cycles. An error of a placement ends the
// cycle (on the engine's log) and leaves the offer as it was.
class TimedAdPlacementManager final : public ITimedAdPlacementManager,
                                      public IInitializable,
                                      public Platform::Runtime::IDisposable {
public:
    using Placements = std::vector<std::shared_ptr<ITimedAdPlacement>>;
    using Flag = std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<bool>>;

    TimedAdPlacementManager(TimedAdPlacementManagerConfig config, Placements timedAds, Flag isEnabled,
                            Flag tickActiveTime);
    ~TimedAdPlacementManager() override;
    TimedAdPlacementManager(const TimedAdPlacementManager&) = delete;
    TimedAdPlacementManager& operator=(const TimedAdPlacementManager&) = delete;

    Platform::Engine::Vector2 AdFrequencyRangeInSeconds() const override { return adFrequencyRangeInSeconds; }
    void SetAdFrequencyRangeInSeconds(Platform::Engine::Vector2 value) override { adFrequencyRangeInSeconds = value; }
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<std::shared_ptr<ITimedAdPlacement>>> ActiveTimedAd()
        const override {
        return activeTimedAd;
    }
    Platform::Runtime::TimeSpan ActiveTimeLeft() const override { return activeTimeLeft; }
    Platform::Runtime::TimeSpan TotalActiveTime() const override { return totalActiveTime; }

    // Follows the enabled flag (its current value at once).
    void Initialize() override;
    // Stops following it and ends a running cycle.
    void Dispose() override;

private:
    void OnIsEnabledChanged(bool enabled);
    void CancelCycle();
    Platform::Tasks::Task<void> CycleAdsAsync(Platform::Tasks::CancellationToken token);
    std::shared_ptr<ITimedAdPlacement> TryGetNextAd();
    Platform::Tasks::Task<void> WaitRandom(Platform::Engine::Vector2 rangeInSeconds,
                                           Platform::Tasks::CancellationToken token);
    void EndOfferSubscription();

    TimedAdPlacementManagerConfig config;
    Placements timedAds;
    Flag isEnabled;
    Flag tickActiveTime;
    std::shared_ptr<ITimedAdPlacement> lastActiveAd;
    Platform::Engine::Vector2 adFrequencyRangeInSeconds;
    Platform::Reactive::DisposablePtr isEnabledSubscription;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<std::shared_ptr<ITimedAdPlacement>>> activeTimedAd;
    Platform::Runtime::TimeSpan activeTimeLeft;
    Platform::Runtime::TimeSpan totalActiveTime;
    std::optional<Platform::Tasks::CancellationTokenSource> cancellationTokenSource;

    Platform::Reactive::DisposablePtr offerSubscription;
    bool watched = false;
    Placements candidates;  // reused by every choice
};

}  // namespace Halvex::TimedAdPlacements
