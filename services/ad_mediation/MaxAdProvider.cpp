/*
 * Turns the callback-driven SDK into awaitable shows. RunShow stores a completion source and a
 * provisional result under the ad id, starts the SDK's show and waits; the reward, hidden and
 * display-failure handlers look the unit up in these tables and change the result or complete the
 * source. Without Initialize no callback reaches the provider, so a started show stays pending.
 * Failed loads take a separate path through loadRetryCount and RetryLoad. Handlers that touch
 * state go through the main-thread queue, which is why the tables have no lock.
 */
#include "services/ad_mediation/MaxAdProvider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/time/TimeProvider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/ads/AdMediationSdk.h"
#include "platform/tasks/Waits.h"
#include "platform/text/CompositeFormat.h"

namespace Halvex::MaxSDKAdapters {

using Platform::Runtime::TimeSpan;
using Platform::Sdk::Ads::AdErrorInfo;
using Platform::Sdk::Ads::AdInfo;
using Platform::Sdk::Ads::AdReward;

namespace {

Platform::Sdk::Ads::IAdMediationSdk& SdkOf(const MaxAdProvider::Settings& settings) {
    if (settings.sdk != nullptr) return *settings.sdk;
    return Platform::Sdk::Ads::AdMediationSdk::Current();
}

}  // namespace

MaxAdProvider::MaxAdProvider() : MaxAdProvider(Settings{}) {}

// The two streams wrap the two events, so the header has to declare the events first: members are
// built in declaration order, whatever the order here.
MaxAdProvider::MaxAdProvider(Settings settings)
    : engine(Platform::Engine::Engine::RequireCurrent()),
      sdk(SdkOf(settings)),
      timeProvider(settings.timeProvider ? std::move(settings.timeProvider)
                                         : std::make_shared<TimeProviders::TimeProvider>(0.0f)),
      revenueStream(Platform::Reactive::FromEvent(onRevenuePaidInternal)),
      adShownStream(Platform::Reactive::FromEvent(onAdShownInternal)),
      onAdShownDuration(std::make_shared<Platform::Reactive::Subject<TimeSpan>>()),
      isWatchingAd(std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false)) {}

// The token goes first, so a handler still queued on the main thread finds it expired and does not
// touch the destroyed provider.
MaxAdProvider::~MaxAdProvider() {
    alive.reset();
    Unregister();
    lifetime.Cancel();
}

void MaxAdProvider::Initialize() {
    if (registered) return;
    registered = true;
    // Dispose leaves the source cancelled; a new one lets retries and hidden waits run after a
    // second Initialize.
    if (lifetime.IsCancellationRequested()) lifetime = Platform::Tasks::CancellationTokenSource();
    // Each handler copies what the SDK gave and goes on on the main thread;
    // by then the provider may be gone, which `alive` tells.
    const std::shared_ptr<Platform::Engine::MainThreadQueue> mainThread = engine.MainThread();
    // Weak on purpose: a strong copy in a queued handler would keep the token alive, and the check
    // would pass after the destructor.
    const std::weak_ptr<int> token = alive;
    auto onMain = [mainThread, token, this](auto handle) {
        mainThread->Dispatch([token, this, handle = std::move(handle)] {
            if (token.lock()) handle(*this);
        });
    };
    auto& callbacks = sdk.RewardedAds();
    registrations[0] = callbacks.OnAdLoaded.Add(
        [onMain](std::string unit, AdInfo) { onMain([unit](MaxAdProvider& self) { self.OnAdLoaded(unit); }); });
    registrations[1] = callbacks.OnAdLoadFailed.Add([onMain](std::string unit, AdErrorInfo error) {
        onMain([unit, error](MaxAdProvider& self) { self.OnAdLoadFailed(unit, error); });
    });
    // These two do nothing, but they take slots 2 and 3, which Unregister removes by the same
    // index.
    registrations[2] = callbacks.OnAdDisplayed.Add([](std::string, AdInfo) {});
    registrations[3] = callbacks.OnAdClicked.Add([](std::string, AdInfo) {});
    registrations[4] = callbacks.OnAdRevenuePaid.Add([onMain](std::string unit, AdInfo info) {
        onMain([unit, info](MaxAdProvider& self) { self.OnAdRevenuePaid(unit, info); });
    });
    registrations[5] = callbacks.OnAdHidden.Add(
        [onMain](std::string unit, AdInfo) { onMain([unit](MaxAdProvider& self) { self.OnAdHidden(unit); }); });
    registrations[6] = callbacks.OnAdDisplayFailed.Add([onMain](std::string unit, AdErrorInfo error, AdInfo) {
        onMain([unit, error](MaxAdProvider& self) { self.OnAdDisplayFailed(unit, error); });
    });
    registrations[7] = callbacks.OnAdReceivedReward.Add([onMain](std::string unit, AdReward, AdInfo) {
        onMain([unit](MaxAdProvider& self) { self.OnAdReceivedReward(unit); });
    });
}

void MaxAdProvider::Dispose() {
    Unregister();
    lifetime.Cancel();
}

// Dispose and the destructor both come here; the flag makes the second call return early. A token
// has to go back to the callback that issued it.
void MaxAdProvider::Unregister() {
    if (!registered) return;
    registered = false;
    auto& callbacks = sdk.RewardedAds();
    callbacks.OnAdLoaded.Remove(registrations[0]);
    callbacks.OnAdLoadFailed.Remove(registrations[1]);
    callbacks.OnAdDisplayed.Remove(registrations[2]);
    callbacks.OnAdClicked.Remove(registrations[3]);
    callbacks.OnAdRevenuePaid.Remove(registrations[4]);
    callbacks.OnAdHidden.Remove(registrations[5]);
    callbacks.OnAdDisplayFailed.Remove(registrations[6]);
    callbacks.OnAdReceivedReward.Remove(registrations[7]);
}

bool MaxAdProvider::IsRewardedAdReady(const std::string& adId) {
    return sdk.IsRewardedAdReady(adId);
}

void MaxAdProvider::LoadRewardedAd(const std::string& adId) {
    loadRetryCount[adId] = 0;
    sdk.LoadRewardedAd(adId);
}

// A unit without an entry reads as 0, and asking does not create one.
int MaxAdProvider::LoadRetryCount(const std::string& adId) const {
    auto found = loadRetryCount.find(adId);
    return found == loadRetryCount.end() ? 0 : found->second;
}

Platform::Tasks::Task<Ads::IRewardedAd::ShowResult> MaxAdProvider::ShowRewardedAd(const std::string& adId) {
    return RunShow(adId);
}

// Takes the id by value: the coroutine suspends, and the caller's string may be gone when it
// resumes.
Platform::Tasks::Task<Ads::IRewardedAd::ShowResult> MaxAdProvider::RunShow(std::string adId) {
    // The unit's first show is still on: this one is refused without
    // touching it.
    if (watchTaskCompletionSource.contains(adId)) co_return ShowResult::Failure;

    isWatchingAd->SetValue(true);
    const Platform::Runtime::DateTimeOffset start = timeProvider->GetNow();
    Platform::Tasks::Task<ShowResult> completion;
    {
        // Only the table holds the source, not this frame: a provider that
        // goes with a show pending lets the waiting show go with it.
        ShowSource source;
        completion = source.Task();
        watchTaskCompletionSource.emplace(adId, std::move(source));
    }
    // Both entries stand before the SDK is called, because a callback raised during that call on
    // the main thread is handled at once and would be ignored if it found none.
    watchResults.emplace(adId, ShowResult::Failure);
    try {
        sdk.ShowRewardedAd(adId);
    } catch (...) {
        // Nothing was shown: leave no pending show behind to refuse the next.
        watchTaskCompletionSource.erase(adId);
        watchResults.erase(adId);
        isWatchingAd->SetValue(false);
        throw;
    }
    const ShowResult result = co_await completion;
    // The entries go before isWatchingAd turns false, so an observer that then starts the unit's
    // next show is not refused.
    watchTaskCompletionSource.erase(adId);
    watchResults.erase(adId);
    onAdShownDuration->OnNext(timeProvider->GetNow() - start);
    isWatchingAd->SetValue(false);
    co_return result;
}

// Clears the flag that CompleteAfterHidden reads. The failure count stays as it is, since
// LoadRewardedAd is what resets it.
void MaxAdProvider::OnAdLoaded(const std::string& adId) {
    lastAdFailedToDisplay[adId] = false;
}

void MaxAdProvider::OnAdLoadFailed(const std::string& adId, const AdErrorInfo& error) {
    const int count = ++loadRetryCount[adId];
    // The limit decides when errors are logged, from the third failure on; it does not stop the
    // retries below.
    if (count >= MaxLoadRetryCount) {
        engine.Log().Error(Platform::Text::Format("Ad {0} failed to load for {1} attempts! {2}, {3}, {4}", adId, count,
                                                  error.Code, error.Message, error.AdLoadFailureInfo));
    }
    // The first failure waits 2 s and the third 8 s; from the sixth on the exponent stays at 6, so
    // the wait stays at 64 s.
    const double seconds = std::pow(2.0, std::min(6, count));
    RetryLoad(adId, TimeSpan::FromSeconds(seconds)).Forget();
}

// Cancelling lifetime ends the wait, and the load after it is then not requested.
Platform::Tasks::Task<void> MaxAdProvider::RetryLoad(std::string adId, TimeSpan delay) {
    Platform::Tasks::Task<void> wait = Platform::Tasks::Delay(delay, lifetime.Token());
    co_await wait;
    // Straight to the SDK: the failure count runs on.
    sdk.LoadRewardedAd(adId);
}

void MaxAdProvider::OnAdRevenuePaid(const std::string& adId, const AdInfo& info) {
    // Without a listener the revenue record is not even built.
    if (onRevenuePaidInternal.Empty()) return;
    onRevenuePaidInternal.Raise(Ads::RevenuePaidData(info.NetworkName, adId, "USD", info.Revenue));
}

void MaxAdProvider::OnAdHidden(const std::string& adId) {
    auto found = watchTaskCompletionSource.find(adId);
    if (found == watchTaskCompletionSource.end()) return;
    // The wait gets its own copy of the source, so it stays tied to the show that was hidden: if
    // that show ends and the unit's next one starts within the frame, the next one is left alone.
    CompleteAfterHidden(adId, found->second).Forget();
}

Platform::Tasks::Task<void> MaxAdProvider::CompleteAfterHidden(std::string adId, ShowSource show) {
    // A reward may still come in this frame.
    Platform::Tasks::Task<void> wait =
        Platform::Tasks::NextFrame(Platform::Engine::FramePhase::Update, lifetime.Token());
    co_await wait;
    // A display failure may have completed the show during the wait; its result stands.
    if (show.IsCompleted()) co_return;
    ShowResult result = ShowResult::Failure;
    auto failed = lastAdFailedToDisplay.find(adId);
    const bool displayFailed = failed != lastAdFailedToDisplay.end() && failed->second;
    auto provisional = watchResults.find(adId);
    // A reward within the frame has made the provisional result Success, which is passed on here;
    // with the display-failure flag set, the result stays Failure regardless.
    if (!displayFailed && provisional != watchResults.end()) result = provisional->second;
    show.TrySetResult(result);
}

void MaxAdProvider::OnAdDisplayFailed(const std::string& adId, const AdErrorInfo& error) {
    auto found = watchTaskCompletionSource.find(adId);
    if (found == watchTaskCompletionSource.end()) return;
    // Copied out of the table, because completing the show resumes RunShow, which erases the entry
    // that found points to.
    ShowSource show = found->second;
    // Recorded before the show completes: its caller goes on at once (and may
    // load the unit again, which clears the flag).
    Platform::Sdk::CrashReporter::Of(engine).Log(
        Platform::Text::Format("Ad {0} failed to display: {1}, {2}", adId, error.Code, error.Message));
    lastAdFailedToDisplay[adId] = true;
    show.TrySetResult(ShowResult::Failure);
}

void MaxAdProvider::OnAdReceivedReward(const std::string& adId) {
    auto found = watchResults.find(adId);
    if (found == watchResults.end()) return;
    // This does not end the show: the result is handed out by CompleteAfterHidden once the ad is
    // hidden.
    found->second = ShowResult::Success;
    onAdShownInternal.Raise(true);
}

}  // namespace Halvex::MaxSDKAdapters
