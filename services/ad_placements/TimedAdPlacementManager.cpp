/*
 * Runs the offers as one coroutine, CycleAdsAsync, which the enabled flag starts and stops through
 * OnIsEnabledChanged. Each start first cancels the cycle before it, because cycles share the
 * offer, its time left, the watch subscription and the watched flag. Within a cycle WaitRandom
 * makes the pauses and TryGetNextAd the choice. A cancelled wait throws, and the cycle clears the
 * offer on its way out.
 */
#include "services/ad_placements/TimedAdPlacementManager.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/RandomSource.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace Halvex::TimedAdPlacements {

using Platform::Engine::FramePhase;
using Platform::Runtime::TimeSpan;

// The frequency range is copied out of the config, so a later SetAdFrequencyRangeInSeconds leaves
// the config as it was. No cycle runs before Initialize.
TimedAdPlacementManager::TimedAdPlacementManager(TimedAdPlacementManagerConfig config, Placements timedAds,
                                                 Flag isEnabled, Flag tickActiveTime)
    : config(config),
      timedAds(std::move(timedAds)),
      isEnabled(std::move(isEnabled)),
      tickActiveTime(std::move(tickActiveTime)),
      adFrequencyRangeInSeconds(config.AdFrequencyRangeInSeconds),
      activeTimedAd(std::make_shared<Platform::Reactive::ReactiveProperty<std::shared_ptr<ITimedAdPlacement>>>()) {
    if (!this->isEnabled) throw Platform::Runtime::ArgumentNullException("isEnabled");
    if (!this->tickActiveTime) throw Platform::Runtime::ArgumentNullException("tickActiveTime");
    for (const auto& ad : this->timedAds)
        if (!ad) throw Platform::Runtime::ArgumentNullException("timedAds");
}

TimedAdPlacementManager::~TimedAdPlacementManager() {
    if (isEnabledSubscription) isEnabledSubscription->Dispose();
    CancelCycle();
}

void TimedAdPlacementManager::Initialize() {
    // A repeated call replaces the subscription; with two, each change of the flag would restart
    // the cycle twice.
    if (isEnabledSubscription) isEnabledSubscription->Dispose();
    isEnabledSubscription = isEnabled->Subscribe([this](bool enabled) { OnIsEnabledChanged(enabled); });
}

void TimedAdPlacementManager::Dispose() {
    if (isEnabledSubscription) isEnabledSubscription->Dispose();
    isEnabledSubscription.reset();
    // No cycle may outlive the manager and the placements it holds.
    CancelCycle();
}

void TimedAdPlacementManager::OnIsEnabledChanged(bool enabled) {
    // Comes before the check, so a false and a new true both end the running cycle.
    CancelCycle();
    if (!enabled) return;
    cancellationTokenSource.emplace();
    CycleAdsAsync(cancellationTokenSource->Token()).Forget();
}

void TimedAdPlacementManager::CancelCycle() {
    if (!cancellationTokenSource) return;
    // Moved out first: the cancelled cycle ends inside Cancel.
    Platform::Tasks::CancellationTokenSource source = *cancellationTokenSource;
    // Emptied before Cancel, because clearing the offer there can run subscribers' code; a nested
    // CancelCycle then finds nothing and returns.
    cancellationTokenSource.reset();
    source.Cancel();
}

Platform::Tasks::Task<void> TimedAdPlacementManager::WaitRandom(Platform::Engine::Vector2 rangeInSeconds,
                                                                Platform::Tasks::CancellationToken token) {
    const TimeSpan delay =
        TimeSpan::FromSeconds(Platform::Engine::RandomSource::Current().Range(rangeInSeconds.x, rangeInSeconds.y));
    // This is no coroutine: the delay is drawn at the call, and Delay's own task is handed back.
    return Platform::Tasks::Delay(delay, std::move(token));
}

std::shared_ptr<ITimedAdPlacement> TimedAdPlacementManager::TryGetNextAd() {
    candidates.clear();
    for (const auto& ad : timedAds)
        if (ad->CanBeActivated()) candidates.push_back(ad);
    // A lone candidate is kept, so it can be offered repeatedly. This step precedes the priority
    // filter: with priorities 5 and 1, and the 5 offered last, the 1 comes next.
    if (candidates.size() > 1) std::erase(candidates, lastActiveAd);
    if (candidates.empty()) return nullptr;

    // Seeded from a candidate rather than 0, so negative priorities compare correctly.
    int highest = candidates.front()->ShowPriority();
    for (const auto& ad : candidates) highest = std::max(highest, ad->ShowPriority());
    std::erase_if(candidates, [highest](const auto& ad) { return ad->ShowPriority() != highest; });

    std::shared_ptr<ITimedAdPlacement> chosen;
    float smallest = 0;
    for (const auto& ad : candidates) {
        const float draw = Platform::Engine::RandomSource::Current().Range(0.0f, 1.0f);
        // The first candidate is taken whatever it draws, so the initial 0 is not compared. Draws
        // of 0.7, 0.2 and 0.2 choose the second: the third is not smaller.
        if (!chosen || draw < smallest) {
            chosen = ad;
            smallest = draw;
        }
    }
    candidates.clear();
    return chosen;
}

void TimedAdPlacementManager::EndOfferSubscription() {
    if (offerSubscription) offerSubscription->Dispose();
    offerSubscription.reset();
}

Platform::Tasks::Task<void> TimedAdPlacementManager::CycleAdsAsync(Platform::Tasks::CancellationToken token) {
    try {
        Platform::Tasks::Task<void> initialDelay = WaitRandom(config.InitialDelayRangeInSeconds, token);
        co_await initialDelay;
        // A cancelled cycle can leave this true, which would end the first offer of the new cycle
        // at its first frame step.
        watched = false;
        for (;;) {
            std::shared_ptr<ITimedAdPlacement> ad = TryGetNextAd();
            while (!ad) {
                Platform::Tasks::Task<void> frame = Platform::Tasks::Yield(FramePhase::Update, token);
                co_await frame;
                ad = TryGetNextAd();
            }

            activeTimedAd->SetValue(ad);
            activeTimeLeft = totalActiveTime = TimeSpan::FromSeconds(ad->ActiveTimeInSeconds());
            lastActiveAd = ad;
            EndOfferSubscription();
            // The handler only sets a flag, so the time left is changed by the cycle alone, not
            // from inside the placement's signal.
            offerSubscription = ad->OnAdWatched()->Subscribe([this](Platform::Runtime::Unit) { watched = true; });

            while (activeTimeLeft > TimeSpan::Zero()) {
                Platform::Tasks::Task<void> frame = Platform::Tasks::Yield(FramePhase::Update, token);
                co_await frame;
                if (tickActiveTime->Value()) {
                    activeTimeLeft -=
                        TimeSpan::FromSeconds(Platform::Engine::Engine::RequireCurrent().Time().DeltaTime());
                }
                // Outside the tick check, so a watch ends the offer even while its time stands
                // still.
                if (watched) activeTimeLeft = TimeSpan::Zero();
            }

            EndOfferSubscription();
            activeTimedAd->SetValue(nullptr);
            activeTimeLeft = TimeSpan::Zero();
            // Takes the range as it is now, so a change made during the offer counts, while one
            // made during the gap waits for the next gap.
            Platform::Tasks::Task<void> gap = WaitRandom(adFrequencyRangeInSeconds, token);
            co_await gap;
            watched = false;
        }
    } catch (const Platform::Runtime::OperationCanceledException&) {
        // Runs inside Cancel, before OnIsEnabledChanged starts another cycle, so it cannot clear a
        // newer offer. The rethrow keeps the task from looking normally completed.
        EndOfferSubscription();
        activeTimedAd->SetValue(nullptr);
        activeTimeLeft = TimeSpan::Zero();
        throw;
    }
}

}  // namespace Halvex::TimedAdPlacements
