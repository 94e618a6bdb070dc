/*
 * Records what the game asks of the ad SDK and, in automatic mode, queues an action for each
 * initialise, load or show that OnFrame runs later and that ends in the Fire... calls. A show
 * passes from StartShow, which sets activeShow, to AdvanceShow on the following frames, which
 * grants the reward and queues the hide. The mutex guards what other threads may reach and is
 * released before callbacks run. The queues, activeShow and hidePending have no lock and belong to
 * the main thread.
 */
#include "platform/sdk/ads/AdMediationSdk.h"

#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Sdk::Ads {

AdMediationSdk::AdMediationSdk(Engine::Engine& engine) : engine(engine) {}

AdMediationSdk::~AdMediationSdk() = default;

AdMediationSdk& AdMediationSdk::Of(Engine::Engine& engine) {
    if (AdMediationSdk* found = engine.Find<AdMediationSdk>()) return *found;
    auto created = std::make_shared<AdMediationSdk>(engine);
    // The reference is taken first because moving created into the engine leaves the local pointer
    // empty.
    AdMediationSdk& result = *created;
    engine.Attach<AdMediationSdk>(std::move(created));
    return result;
}

AdMediationSdk& AdMediationSdk::Current() {
    return Of(Engine::Engine::RequireCurrent());
}

void AdMediationSdk::SetSdkKey(std::string value) {
    std::lock_guard lock(mutex);
    sdkKey = std::move(value);
}

void AdMediationSdk::SetUserId(std::string value) {
    std::lock_guard lock(mutex);
    userId = std::move(value);
}

// Repeated calls are all counted, and in automatic mode each queues its own completion, so two
// calls invoke the callback twice.
void AdMediationSdk::InitializeSdk() {
    {
        std::lock_guard lock(mutex);
        ++initializeRequests;
    }
    if (mode == AdSdkMode::Automatic) RunNextFrame([this] { FireSdkInitialized(); });
}

bool AdMediationSdk::IsInitialized() const {
    std::lock_guard lock(mutex);
    return initialized;
}

bool AdMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    std::lock_guard lock(mutex);
    // Uses find so that asking about an unknown unit answers false without adding an entry.
    auto found = ready.find(adUnitId);
    return found != ready.end() && found->second;
}

void AdMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    {
        std::lock_guard lock(mutex);
        ++loadRequests[adUnitId];
    }
    if (mode != AdSdkMode::Automatic) return;
    // The unit id is captured by value because the caller's string may be gone when the action
    // runs. The failure switch is read at that point too, so a change made after the request still
    // decides the outcome.
    RunNextFrame([this, adUnitId] {
        if (failure == AdFailure::LoadFails) {
            FireAdLoadFailed(adUnitId,
                             {.Code = 204, .Message = "No fill", .AdLoadFailureInfo = "No network had an ad"});
        } else {
            FireAdLoaded(adUnitId);
        }
    });
}

void AdMediationSdk::ShowRewardedAd(const std::string& adUnitId) {
    {
        std::lock_guard lock(mutex);
        showRequests.push_back(adUnitId);
    }
    if (mode != AdSdkMode::Automatic) return;
    RunNextFrame([this, adUnitId] { StartShow(adUnitId); });
}

void AdMediationSdk::StartShow(const std::string& adUnitId) {
    // Only one ad can be up, and a finished one blocks the next until its hide has run. A refusal
    // leaves readiness alone, so a loaded unit can be shown later without another load.
    if (activeShow || hidePending || failure == AdFailure::DisplayFails || !IsRewardedAdReady(adUnitId)) {
        FireAdDisplayFailed(adUnitId,
                            {.Code = -23, .Message = "The ad could not be displayed", .AdLoadFailureInfo = ""});
        return;
    }
    FireAdDisplayed(adUnitId);
    FireRevenuePaid(adUnitId, settings.NetworkName, settings.RevenuePerImpression);
    activeShow = ActiveShow{adUnitId, settings.RewardAfterFrames, settings.ShowSeconds};
    showingAd->SetValue({.IsShowing = true, .AdUnitId = adUnitId, .SecondsLeft = settings.ShowSeconds});
}

// With ShowSeconds at 0 and RewardAfterFrames at 60, a show displayed in frame 100 is first
// counted in frame 101, reaches 0 and grants the reward in frame 160, and is hidden in frame 161.
void AdMediationSdk::AdvanceShow(const Engine::EngineTime& time) {
    if (!activeShow) return;
    bool done = false;
    // The choice between seconds and frames follows the current settings on each frame; it is not
    // stored with the show.
    if (settings.ShowSeconds > 0) {
        activeShow->secondsLeft -= time.UnscaledDeltaTime();
        done = activeShow->secondsLeft <= 0;
    } else {
        done = --activeShow->framesLeft <= 0;
    }
    // The last step can overshoot, so the published time is held at 0: with 0.01 left and a delta
    // of 0.016, listeners see 0 and not -0.006.
    showingAd->SetValue({.IsShowing = true,
                         .AdUnitId = activeShow->adUnitId,
                         .SecondsLeft = activeShow->secondsLeft > 0 ? activeShow->secondsLeft : 0});
    if (!done) return;
    // The id is moved out first because reset destroys the show that holds it.
    const std::string adUnitId = std::move(activeShow->adUnitId);
    activeShow.reset();
    hidePending = true;
    // Queued before the reward goes out, so the hide still comes if a reward listener throws, and
    // a show requested by that listener runs after hidePending is cleared.
    RunNextFrame([this, adUnitId] {
        hidePending = false;
        showingAd->SetValue({});
        FireAdHidden(adUnitId);
    });
    if (failure != AdFailure::ClosedWithoutReward) FireRewardReceived(adUnitId);
}

void AdMediationSdk::RunNextFrame(std::function<void()> action) {
    dueNextFrame.push_back(std::move(action));
    // One scheduling serves the whole queue; OnFrame ends it when no action and no show is left.
    if (!IsScheduled()) engine.ScheduleAt(*this, Engine::FramePhase::Update, engine.Time().FrameCount() + 1);
}

void AdMediationSdk::OnFrame(const Engine::EngineTime& time) {
    // The swap leaves dueNextFrame empty, so actions queued by the running ones wait for the next
    // pass and cannot disturb the loop over dueNow.
    dueNow.swap(dueNextFrame);
    // A show that began last frame counts from this one.
    const bool hadShow = activeShow.has_value();
    // A listener's error is its own: it is logged and the SDK goes on.
    for (std::size_t index = 0; index < dueNow.size(); ++index) {
        try {
            dueNow[index]();
        } catch (...) {
            engine.Log().Unhandled(std::current_exception());
        }
    }
    dueNow.clear();
    if (hadShow) {
        try {
            AdvanceShow(time);
        } catch (...) {
            engine.Log().Unhandled(std::current_exception());
        }
    }
    if (dueNextFrame.empty() && !activeShow) Unschedule();
}

AdInfo AdMediationSdk::InfoOf(const std::string& adUnitId) const {
    // Revenue stays 0 here; the amount earned travels only with FireRevenuePaid.
    return {.AdUnitIdentifier = adUnitId, .NetworkName = settings.NetworkName, .Revenue = 0};
}

void AdMediationSdk::SetReady(const std::string& adUnitId, bool value) {
    std::lock_guard lock(mutex);
    ready[adUnitId] = value;
}

void AdMediationSdk::FireSdkInitialized() {
    {
        std::lock_guard lock(mutex);
        initialized = true;
    }
    // The flag is already set, so a listener that asks IsInitialized gets true. The lock must be
    // released by now, because that listener would otherwise lock the same mutex twice.
    onSdkInitialized.Invoke();
}

void AdMediationSdk::FireAdLoaded(const std::string& adUnitId) {
    SetReady(adUnitId, true);
    callbacks.OnAdLoaded.Invoke(adUnitId, InfoOf(adUnitId));
}

void AdMediationSdk::FireAdLoadFailed(const std::string& adUnitId, AdErrorInfo error) {
    callbacks.OnAdLoadFailed.Invoke(adUnitId, std::move(error));
}

void AdMediationSdk::FireAdDisplayed(const std::string& adUnitId) {
    SetReady(adUnitId, false);
    callbacks.OnAdDisplayed.Invoke(adUnitId, InfoOf(adUnitId));
}

void AdMediationSdk::FireAdClicked(const std::string& adUnitId) {
    callbacks.OnAdClicked.Invoke(adUnitId, InfoOf(adUnitId));
}

void AdMediationSdk::FireRevenuePaid(const std::string& adUnitId, std::string networkName, double revenue) {
    callbacks.OnAdRevenuePaid.Invoke(
        adUnitId, {.AdUnitIdentifier = adUnitId, .NetworkName = std::move(networkName), .Revenue = revenue});
}

void AdMediationSdk::FireAdHidden(const std::string& adUnitId) {
    callbacks.OnAdHidden.Invoke(adUnitId, InfoOf(adUnitId));
}

void AdMediationSdk::FireAdDisplayFailed(const std::string& adUnitId, AdErrorInfo error) {
    callbacks.OnAdDisplayFailed.Invoke(adUnitId, std::move(error), InfoOf(adUnitId));
}

void AdMediationSdk::FireRewardReceived(const std::string& adUnitId) {
    callbacks.OnAdReceivedReward.Invoke(adUnitId, {.Label = "reward", .Amount = 1}, InfoOf(adUnitId));
}

int AdMediationSdk::LoadRequestCount(const std::string& adUnitId) const {
    std::lock_guard lock(mutex);
    auto found = loadRequests.find(adUnitId);
    return found == loadRequests.end() ? 0 : found->second;
}

std::vector<std::string> AdMediationSdk::ShowRequests() const {
    std::lock_guard lock(mutex);
    // Returns a copy made under the lock. It keeps request order and repeats, and includes shows
    // that failed to display.
    return showRequests;
}

int AdMediationSdk::InitializeRequestCount() const {
    std::lock_guard lock(mutex);
    return initializeRequests;
}

void AdMediationSdk::ShowMediationDebugger() {
    {
        std::lock_guard lock(mutex);
        ++mediationDebuggerShows;
    }
    engine.Log().Info("The mediation debugger has no ad networks to show on this device");
}

int AdMediationSdk::MediationDebuggerShowCount() const {
    std::lock_guard lock(mutex);
    return mediationDebuggerShows;
}

bool AdMediationSdk::IsSdkKey(std::string_view candidate) const {
    std::lock_guard lock(mutex);
    return sdkKey && *sdkKey == candidate;
}

bool AdMediationSdk::HasSdkKey() const {
    std::lock_guard lock(mutex);
    return sdkKey.has_value();
}

std::string AdMediationSdk::UserId() const {
    std::lock_guard lock(mutex);
    return userId;
}

}  // namespace Platform::Sdk::Ads
