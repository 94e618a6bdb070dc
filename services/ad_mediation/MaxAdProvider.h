#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/lifecycle/IInitializable.h"
#include "core/time/ITimeProvider.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/IDisposable.h"
#include "platform/sdk/ads/AdCallbackData.h"
#include "platform/sdk/ads/SdkCallback.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "services/ads/IRewardedAdProvider.h"

namespace Platform::Engine {
class Engine;
class MainThreadQueue;
}  // namespace Platform::Engine

namespace Platform::Sdk::Ads {
class IAdMediationSdk;
}

namespace Halvex::MaxSDKAdapters {

// The rewarded-ad provider over the ad-mediation SDK: one awaitable result
// per show, failed loads retried after 2, 4, 8 ... 64 s, paid revenue
// reported.
//
// A show is pending from its request until one completion: the display
// failure (Failure at once), or the hidden callback, which one frame later
// completes it with its provisional result (Failure, turned into Success by a
// reward that came by then). The first completion wins. Per unit:
// - a second show while one is pending completes with Failure at once and
//   leaves the first (and IsWatchingAd) alone;
// - a display failure keeps later hidden callbacks of that unit on Failure
//   until the unit's next ad is loaded; other units are not affected;
// - a reward, hidden or display failure without a pending show changes
//   nothing (a reward after its show ended must not start a result for the
//   next one).
// Every SDK callback, whatever thread it comes on, is handled on the main
// thread (at once when it is there already), so no state is shared across
// threads.
class MaxAdProvider final : public Ads::IRewardedAdProvider,
                            public IInitializable,
                            public Platform::Runtime::IDisposable {
public:
    static constexpr int MaxLoadRetryCount = 3;

    struct Settings {
        // Null: the current engine's stand-in. Must outlive the provider.
        Platform::Sdk::Ads::IAdMediationSdk* sdk = nullptr;
        // The clock of the show durations; null: the device clock.
        std::shared_ptr<TimeProviders::ITimeProvider> timeProvider;
    };

    // The current engine's SDK and the device clock.
    MaxAdProvider();
    explicit MaxAdProvider(Settings settings);
    ~MaxAdProvider() override;
    MaxAdProvider(const MaxAdProvider&) = delete;
    MaxAdProvider& operator=(const MaxAdProvider&) = delete;

    bool IsRewardedAdReady(const std::string& adId) override;
    // Starts the unit's failure count again.
    void LoadRewardedAd(const std::string& adId) override;
    Platform::Tasks::Task<Ads::IRewardedAd::ShowResult> ShowRewardedAd(const std::string& adId) override;
    Platform::Reactive::ObservablePtr<Ads::RevenuePaidData> OnRevenuePaid() const override { return revenueStream; }
    // True once per reward; nothing sends false.
    Platform::Reactive::ObservablePtr<bool> OnAdShown() const override { return adShownStream; }
    Platform::Reactive::ObservablePtr<Platform::Runtime::TimeSpan> OnAdShownDuration() const override {
        return onAdShownDuration;
    }
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<bool>> IsWatchingAd() const override {
        return isWatchingAd;
    }

    // Registers the eight rewarded-ad callbacks (loaded, load failed,
    // displayed, clicked, revenue paid, hidden, display failed, reward).
    void Initialize() override;
    // Unregisters them and drops pending load retries.
    void Dispose() override;

    // Load failures of the unit since its last LoadRewardedAd.
    int LoadRetryCount(const std::string& adId) const;

private:
    using ShowResult = Ads::IRewardedAd::ShowResult;
    using ShowSource = Platform::Tasks::TaskCompletionSource<ShowResult>;

    Platform::Tasks::Task<ShowResult> RunShow(std::string adId);
    Platform::Tasks::Task<void> RetryLoad(std::string adId, Platform::Runtime::TimeSpan delay);
    Platform::Tasks::Task<void> CompleteAfterHidden(std::string adId, ShowSource show);

    void OnAdLoaded(const std::string& adId);
    void OnAdLoadFailed(const std::string& adId, const Platform::Sdk::Ads::AdErrorInfo& error);
    void OnAdRevenuePaid(const std::string& adId, const Platform::Sdk::Ads::AdInfo& info);
    void OnAdHidden(const std::string& adId);
    void OnAdDisplayFailed(const std::string& adId, const Platform::Sdk::Ads::AdErrorInfo& error);
    void OnAdReceivedReward(const std::string& adId);
    void Unregister();

    Platform::Engine::Engine& engine;
    Platform::Sdk::Ads::IAdMediationSdk& sdk;
    std::shared_ptr<TimeProviders::ITimeProvider> timeProvider;

    std::unordered_map<std::string, ShowSource> watchTaskCompletionSource;
    std::unordered_map<std::string, ShowResult> watchResults;
    std::unordered_map<std::string, int> loadRetryCount;
    Platform::Reactive::Event<bool> onAdShownInternal;
    Platform::Reactive::Event<const Ads::RevenuePaidData&> onRevenuePaidInternal;
    Platform::Reactive::ObservablePtr<Ads::RevenuePaidData> revenueStream;
    Platform::Reactive::ObservablePtr<bool> adShownStream;
    std::shared_ptr<Platform::Reactive::Subject<Platform::Runtime::TimeSpan>> onAdShownDuration;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isWatchingAd;
    // Per unit: its last show failed to display, and no ad was loaded since.
    std::unordered_map<std::string, bool> lastAdFailedToDisplay;

    // Lets the handlers, which the SDK may call after the provider is gone,
    // see that it is.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    std::array<Platform::Sdk::Ads::SdkCallback<>::Token, 8> registrations{};
    bool registered = false;
    // Cancels the load retries and the hidden callbacks' waits.
    Platform::Tasks::CancellationTokenSource lifetime;
};

}  // namespace Halvex::MaxSDKAdapters
