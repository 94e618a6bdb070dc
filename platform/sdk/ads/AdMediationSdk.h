#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/FrameWaiter.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/sdk/ads/IAdMediationSdk.h"

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk::Ads {

// How the stand-in behaves by itself.
enum class AdSdkMode {
    // Initialises, loads and shows on its own, a frame or more after each
    // request, as a real SDK would: what the headless and desktop programs use.
    Automatic,
    // Does nothing by itself: tests invoke every callback (in any order, from
    // any thread) with the Fire... calls.
    Scripted,
};

// The automatic mode's failure switch.
enum class AdFailure {
    None,
    // Every load fails; no unit becomes ready.
    LoadFails,
    // Every show fails to display.
    DisplayFails,
    // Ads are shown but closed before the reward.
    ClosedWithoutReward,
};

// What a presentation layer needs to draw an ad over the game: whether one is
// up, for which unit, and how many seconds of it are left.
struct AdShowingState {
    bool IsShowing = false;
    std::string AdUnitId;
    float SecondsLeft = 0;
    friend bool operator==(const AdShowingState&, const AdShowingState&) = default;
};

// The engine's stand-in for the ad-mediation SDK (one per engine, Of).
//
// Automatic mode, on the engine's update phase, never in the frame of the
// request: initialisation completes in the next frame; a load makes the unit
// ready and reports it loaded in the next frame (or fails, with the switch);
// a show of a ready unit is displayed (and its revenue paid) in the next
// frame, stays up for RewardAfterFrames frames (or ShowSeconds of real time
// when that is set, as the desktop's ad card does), then grants the reward
// and is hidden one frame later. A show of a unit that is not ready fails to
// display. ShowingAd follows the ad on screen for the presentation layer.
//
// Scripted mode only records requests; the Fire... calls invoke the
// callbacks on the calling thread, as the real SDK does on its own threads.
//
// The key is kept, never logged or written: IsSdkKey compares without
// handing it out.
class AdMediationSdk final : public IAdMediationSdk, private Engine::FrameWaiter {
public:
    struct AutomaticSettings {
        int RewardAfterFrames = 60;
        // Above 0: the ad stays up that many seconds of real time instead of
        // a number of frames.
        float ShowSeconds = 0;
        std::string NetworkName = "Stand-in Network";
        double RevenuePerImpression = 0.01;
    };

    explicit AdMediationSdk(Engine::Engine& engine);
    ~AdMediationSdk() override;
    AdMediationSdk(const AdMediationSdk&) = delete;
    AdMediationSdk& operator=(const AdMediationSdk&) = delete;

    // The engine's stand-in, attached on first use.
    static AdMediationSdk& Of(Engine::Engine& engine);
    // Of the current engine; InvalidOperationException when there is none.
    static AdMediationSdk& Current();

    // Main thread only.
    void SetMode(AdSdkMode value) { mode = value; }
    AdSdkMode Mode() const { return mode; }
    void SetAutomaticSettings(AutomaticSettings value) { settings = std::move(value); }
    const AutomaticSettings& GetAutomaticSettings() const { return settings; }
    void SetFailure(AdFailure value) { failure = value; }
    AdFailure Failure() const { return failure; }

    // --- The SDK (main thread) ---
    void SetSdkKey(std::string sdkKey) override;
    void SetUserId(std::string userId) override;
    void InitializeSdk() override;
    bool IsInitialized() const override;
    SdkCallback<>& OnSdkInitialized() override { return onSdkInitialized; }
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    RewardedAdCallbacks& RewardedAds() override { return callbacks; }

    // --- Scripting (any thread) ---
    void SetReady(const std::string& adUnitId, bool ready);
    void FireSdkInitialized();
    // Also makes the unit ready.
    void FireAdLoaded(const std::string& adUnitId);
    void FireAdLoadFailed(const std::string& adUnitId, AdErrorInfo error);
    // Also makes the unit not ready: the loaded ad is used up.
    void FireAdDisplayed(const std::string& adUnitId);
    void FireAdClicked(const std::string& adUnitId);
    void FireRevenuePaid(const std::string& adUnitId, std::string networkName, double revenue);
    void FireAdHidden(const std::string& adUnitId);
    void FireAdDisplayFailed(const std::string& adUnitId, AdErrorInfo error);
    void FireRewardReceived(const std::string& adUnitId);

    // --- What was asked (any thread) ---
    int LoadRequestCount(const std::string& adUnitId) const;
    std::vector<std::string> ShowRequests() const;
    int InitializeRequestCount() const;
    bool IsSdkKey(std::string_view candidate) const;
    bool HasSdkKey() const;
    std::string UserId() const;

    // The mediation debugger: the desktop has no networks to inspect, so
    // showing it writes one line to the engine's log; the count is kept.
    void ShowMediationDebugger();
    int MediationDebuggerShowCount() const;

    // The ad on screen (automatic mode; main thread).
    std::shared_ptr<Reactive::IReadOnlyReactiveProperty<AdShowingState>> ShowingAd() const { return showingAd; }

private:
    struct ActiveShow {
        std::string adUnitId;
        int framesLeft = 0;
        float secondsLeft = 0;
    };

    void OnFrame(const Engine::EngineTime& time) override;
    void RunNextFrame(std::function<void()> action);
    void StartShow(const std::string& adUnitId);
    void AdvanceShow(const Engine::EngineTime& time);
    AdInfo InfoOf(const std::string& adUnitId) const;

    Engine::Engine& engine;
    AdSdkMode mode = AdSdkMode::Automatic;
    AdFailure failure = AdFailure::None;
    AutomaticSettings settings;

    SdkCallback<> onSdkInitialized;
    RewardedAdCallbacks callbacks;

    mutable std::mutex mutex;  // guards the state below, which any thread may reach
    std::optional<std::string> sdkKey;
    std::string userId;
    bool initialized = false;
    int initializeRequests = 0;
    std::map<std::string, bool, std::less<>> ready;
    std::map<std::string, int, std::less<>> loadRequests;
    std::vector<std::string> showRequests;
    int mediationDebuggerShows = 0;

    // Automatic mode, main thread only.
    std::vector<std::function<void()>> dueNextFrame;
    std::vector<std::function<void()>> dueNow;
    std::optional<ActiveShow> activeShow;
    bool hidePending = false;
    std::shared_ptr<Reactive::ReactiveProperty<AdShowingState>> showingAd =
        std::make_shared<Reactive::ReactiveProperty<AdShowingState>>();
};

}  // namespace Platform::Sdk::Ads
