/*
 * Plays the ad SDK's callbacks against the rewarded ad provider and checks how each show ends,
 * when failed loads are retried and what observers are told. A show stays open until its unit is
 * hidden or fails to display. Hidden leaves one more frame in which a reward can still turn the
 * result into a success, so most tests step a frame before reading it. Callbacks fired from
 * another thread are held back until the next engine step. The fake clock and the engine are moved
 * together, as durations come from the clock and waits pass in frames. The last test instead lets
 * the SDK's automatic mode play the callbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/time/FakeTimeProvider.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/ads/AdMediationSdk.h"
#include "services/ad_mediation/MaxAdProvider.h"
#include "services/ads/RewardedAd.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvex::MaxSDKAdapters {
namespace {

using Ads::IRewardedAd;
using Platform::Runtime::TimeSpan;
using Platform::Sdk::Ads::AdErrorInfo;
using Platform::Sdk::Ads::AdMediationSdk;
using Platform::Sdk::Ads::AdSdkMode;
using ShowResult = IRewardedAd::ShowResult;
using ShowTask = Platform::Tasks::Task<ShowResult>;

// The provider over the scripted SDK: the test plays the SDK's callbacks.
struct MaxAdProviderTest : ::testing::Test, Platform::Engine::Testing::EngineFixture {
    MaxAdProviderTest() {
        sdk.SetMode(AdSdkMode::Scripted);
        provider->Initialize();
        // A new subscriber gets the current value at once, so this list starts with false before
        // any show. The other two lists stay empty until something happens.
        watching = provider->IsWatchingAd()->Subscribe([this](bool value) { watchingValues.push_back(value); });
        shown = provider->OnAdShown()->Subscribe([this](bool value) { shownValues.push_back(value); });
        durations =
            provider->OnAdShownDuration()->Subscribe([this](TimeSpan value) { durationValues.push_back(value); });
    }
    ~MaxAdProviderTest() override {
        // The handlers write into this fixture's lists, so they are removed before the lists are
        // destroyed.
        watching->Dispose();
        shown->Dispose();
        durations->Dispose();
    }

    // A show of a loaded unit through its rewarded ad.
    ShowTask Show(const std::string& unit) {
        // Marks the unit ready without firing the loaded callback, a difference that matters to
        // the test on failed units.
        sdk.SetReady(unit, true);
        // Kept in the list so that the ad outlives its pending show.
        ads.push_back(std::make_shared<Ads::RewardedAd>(unit, unit, nullptr, nullptr, provider));
        return ads.back()->Show();
    }
    void Frame(float seconds = 1.0f / 60) {
        // The clock moves before the step, so work done in that step already reads the new time.
        clock->SetFakeNow(clock->GetNow().AddSeconds(seconds));
        engine.Step(seconds);
    }

    // The SDK and the clock are declared before the provider because its settings use both.
    AdMediationSdk& sdk = AdMediationSdk::Of(engine);
    std::shared_ptr<TimeProviders::FakeTimeProvider> clock = std::make_shared<TimeProviders::FakeTimeProvider>();
    std::shared_ptr<MaxAdProvider> provider =
        std::make_shared<MaxAdProvider>(MaxAdProvider::Settings{.sdk = &sdk, .timeProvider = clock});
    std::vector<std::shared_ptr<Ads::RewardedAd>> ads;
    std::vector<bool> watchingValues;
    std::vector<bool> shownValues;
    std::vector<TimeSpan> durationValues;
    Platform::Reactive::DisposablePtr watching, shown, durations;
};

TEST_F(MaxAdProviderTest, ARewardBeforeHiddenMakesTheShowASuccessReadOneFrameAfterHidden) {
    ShowTask show = Show("unit");
    EXPECT_EQ(sdk.ShowRequests(), std::vector<std::string>{"unit"});
    EXPECT_TRUE(provider->IsWatchingAd()->Value());
    // Time passes before the ad is displayed, to show that the duration runs from the request. It
    // ends on the frame that completes the show: 10 + 0.5 = 10.5 seconds.
    Frame(10);
    sdk.FireAdDisplayed("unit");
    sdk.FireRewardReceived("unit");
    sdk.FireAdHidden("unit");
    // Hidden alone does not complete the show, even with the reward already in.
    EXPECT_FALSE(show.IsCompleted());
    Frame(0.5f);
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.GetResult(), ShowResult::Success);
    EXPECT_EQ(shownValues, std::vector<bool>{true});
    EXPECT_EQ(durationValues, std::vector<TimeSpan>{TimeSpan::FromSeconds(10.5)});
    // The parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(watchingValues, (std::vector<bool>{false, true, false}));
}

TEST_F(MaxAdProviderTest, TheResultIsProvisionallyAFailureUntilARewardComesBeforeTheHiddenFrameEnds) {
    ShowTask noReward = Show("unit");
    sdk.FireAdHidden("unit");
    Frame();
    // With no reward by the end of the frame, the provisional failure becomes final.
    EXPECT_EQ(noReward.GetResult(), ShowResult::Failure);

    ShowTask lateInTheFrame = Show("unit");
    sdk.FireAdHidden("unit");
    sdk.FireRewardReceived("unit");  // before the hidden callback's frame is over
    Frame();
    EXPECT_EQ(lateInTheFrame.GetResult(), ShowResult::Success);
}

TEST_F(MaxAdProviderTest, ADisplayFailureCompletesAtOnceAndTheLaterHiddenAddsNothing) {
    ShowTask show = Show("unit");
    sdk.FireRewardReceived("unit");
    sdk.FireAdDisplayFailed("unit", {.Code = -5, .Message = "Boom", .AdLoadFailureInfo = ""});
    // Completed with no frame in between, unlike the path through hidden.
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.GetResult(), ShowResult::Failure);  // the first completion wins
    // The line carries the error's code and message.
    EXPECT_EQ(Platform::Sdk::CrashReporter::Of(engine).LogLines(),
              std::vector<std::string>{"Ad unit failed to display: -5, Boom"});
    EXPECT_FALSE(provider->IsWatchingAd()->Value());
    sdk.FireAdHidden("unit");
    Frame();
    // The failed show has already reported its duration; the later hidden must not report a second
    // one.
    EXPECT_EQ(durationValues.size(), 1u);

    // Without a pending show a display failure writes nothing.
    sdk.FireAdDisplayFailed("unit", {.Code = -5, .Message = "Boom", .AdLoadFailureInfo = ""});
    EXPECT_EQ(Platform::Sdk::CrashReporter::Of(engine).LogLines().size(), 1u);
}

TEST_F(MaxAdProviderTest, ADisplayFailureKeepsOnlyItsOwnUnitOnFailureUntilItsNextAdLoads) {
    ShowTask failed = Show("A");
    sdk.FireAdDisplayFailed("A", {.Code = 1, .Message = "x", .AdLoadFailureInfo = ""});
    EXPECT_EQ(failed.GetResult(), ShowResult::Failure);

    // Another unit is not affected.
    ShowTask other = Show("B");
    sdk.FireRewardReceived("B");
    sdk.FireAdHidden("B");
    Frame();
    EXPECT_EQ(other.GetResult(), ShowResult::Success);

    // The failed unit stays on Failure, even with a reward, until a load.
    ShowTask again = Show("A");
    // Show made the unit ready again, but no loaded callback has come for it, so the mark left by
    // the failure still holds.
    sdk.FireRewardReceived("A");
    sdk.FireAdHidden("A");
    Frame();
    EXPECT_EQ(again.GetResult(), ShowResult::Failure);

    // The loaded callback is what lifts the mark; the same sequence as before now succeeds.
    sdk.FireAdLoaded("A");
    ShowTask loaded = Show("A");
    sdk.FireRewardReceived("A");
    sdk.FireAdHidden("A");
    Frame();
    EXPECT_EQ(loaded.GetResult(), ShowResult::Success);
}

TEST_F(MaxAdProviderTest, ARewardAfterItsShowEndedIsIgnoredAndTheNextShowRunsNormally) {
    ShowTask first = Show("unit");
    sdk.FireAdHidden("unit");
    Frame();
    EXPECT_EQ(first.GetResult(), ShowResult::Failure);
    sdk.FireRewardReceived("unit");  // late
    // Neither a failed show nor a reward that comes too late is announced to observers of shown
    // ads.
    EXPECT_TRUE(shownValues.empty());

    ShowTask next = Show("unit");
    EXPECT_FALSE(next.IsCompleted());  // not refused as a second show
    sdk.FireAdHidden("unit");
    Frame();
    EXPECT_EQ(next.GetResult(), ShowResult::Failure);  // the stale reward counts for nothing
}

TEST_F(MaxAdProviderTest, ASecondShowOfAShowingUnitFailsAtOnceAndLeavesTheFirstAlone) {
    sdk.SetReady("unit", true);
    // Calls the provider directly instead of going through a rewarded ad, so the refusal of the
    // second show is the provider's own.
    ShowTask first = provider->ShowRewardedAd("unit");
    ShowTask second = provider->ShowRewardedAd("unit");
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.GetResult(), ShowResult::Failure);
    // Refusing the second show must not clear the flag that belongs to the first.
    EXPECT_TRUE(provider->IsWatchingAd()->Value());
    // The second show never reached the SDK.
    EXPECT_EQ(sdk.ShowRequests().size(), 1u);

    sdk.FireRewardReceived("unit");
    sdk.FireAdHidden("unit");
    Frame();
    EXPECT_EQ(first.GetResult(), ShowResult::Success);
    EXPECT_FALSE(provider->IsWatchingAd()->Value());
    // Only the first show reports a duration; the refused one adds none.
    EXPECT_EQ(durationValues.size(), 1u);
}

TEST_F(MaxAdProviderTest, FailedLoadsAreRetriedAfterDoublingWaitsAndTheThirdOnIsLogged) {
    provider->LoadRewardedAd("unit");
    // The wait is two to the power of the failures so far, capped at 64 seconds: the first failure
    // waits 2, the sixth 64, and the seventh stays at 64 instead of 128.
    const std::vector<int> expectedWaits{2, 4, 8, 16, 32, 64, 64};
    for (std::size_t failure = 0; failure < expectedWaits.size(); ++failure) {
        // Read before the failure is fired, so a retry made at once would show up as a wait of 0
        // seconds.
        const int loadsBefore = sdk.LoadRequestCount("unit");
        sdk.FireAdLoadFailed("unit", {.Code = 204, .Message = "No fill", .AdLoadFailureInfo = "none"});
        EXPECT_EQ(provider->LoadRetryCount("unit"), static_cast<int>(failure) + 1);
        int seconds = 0;
        // The limit of 100 only ends the loop if no retry comes; the longest expected wait is 64.
        while (sdk.LoadRequestCount("unit") == loadsBefore && seconds < 100) {
            Frame(1.0f);
            ++seconds;
        }
        EXPECT_EQ(seconds, expectedWaits[failure]) << "after failure " << failure + 1;
    }
    const auto errors = log->Messages(Platform::Engine::LogLevel::Error);
    // Seven failures, of which the first two are not logged.
    ASSERT_EQ(errors.size(), 5u);  // from the third failure on
    EXPECT_EQ(errors[0], "Ad unit failed to load for 3 attempts! 204, No fill, none");

    provider->LoadRewardedAd("unit");  // the next show's reload starts counting again
    // An explicit load clears the count of seven, whereas the retries above kept it.
    EXPECT_EQ(provider->LoadRetryCount("unit"), 0);
}

TEST_F(MaxAdProviderTest, PaidRevenueIsReportedInDollarsForItsUnit) {
    std::vector<Ads::RevenuePaidData> paid;
    auto subscription =
        provider->OnRevenuePaid()->Subscribe([&](const Ads::RevenuePaidData& data) { paid.push_back(data); });
    sdk.FireRevenuePaid("U", "Net", 0.0123);
    // The order differs from the call above: network first, then unit, with the currency added and
    // the amount unchanged.
    EXPECT_EQ(paid, std::vector<Ads::RevenuePaidData>{Ads::RevenuePaidData("Net", "U", "USD", 0.0123)});
    // The handler refers to a local list, so it is removed before that list goes away.
    subscription->Dispose();
}

TEST_F(MaxAdProviderTest, CallbacksFromAnotherThreadAreHandledOnTheMainThreadAtTheNextFrame) {
    ShowTask show = Show("unit");
    std::thread sdkThread([this] {
        sdk.FireAdLoadFailed("other", {.Code = 1, .Message = "x", .AdLoadFailureInfo = ""});
        sdk.FireAdLoaded("unit");
        sdk.FireRewardReceived("unit");
        sdk.FireAdHidden("unit");
    });
    // After the join all four callbacks have been fired, so the untouched count below does not
    // depend on timing.
    sdkThread.join();
    EXPECT_EQ(provider->LoadRetryCount("other"), 0);  // nothing touched yet
    Frame();                                          // handled now, in order; the hidden callback waits one frame
    EXPECT_EQ(provider->LoadRetryCount("other"), 1);
    EXPECT_FALSE(show.IsCompleted());
    // The wait after hidden counts from the frame that handles the callback, not from when the SDK
    // fired it, so two frames are needed in all.
    Frame();
    EXPECT_EQ(show.GetResult(), ShowResult::Success);
}

TEST_F(MaxAdProviderTest, ADisposedProviderHearsNoMoreCallbacks) {
    ShowTask show = Show("unit");
    provider->Dispose();
    sdk.FireAdDisplayFailed("unit", {.Code = 1, .Message = "x", .AdLoadFailureInfo = ""});
    // Disposing does not complete a pending show, so its task stays open.
    EXPECT_FALSE(show.IsCompleted());
    // The provider has taken its handler off the SDK's hidden event.
    EXPECT_EQ(sdk.RewardedAds().OnAdHidden.Count(), 0u);
}

// The program's own set-up: the automatic stand-in under the provider.
TEST(MaxAdProviderWithTheAutomaticSdk, ShowsSucceedAndTheFailureSwitchFailsThem) {
    Platform::Engine::Testing::EngineFixture fixture;
    AdMediationSdk& sdk = AdMediationSdk::Of(fixture.engine);
    sdk.SetAutomaticSettings({.RewardAfterFrames = 5});
    // Made without settings, so unlike in the fixture no SDK or clock is passed in.
    auto provider = std::make_shared<MaxAdProvider>();
    provider->Initialize();
    auto ad = std::make_shared<Ads::RewardedAd>("unit", "InstantIncome", nullptr, nullptr, provider);
    ad->Initialize();
    auto run = [&](ShowTask show) {
        // Twenty frames leave ample room for a reward that comes after five, and keep the loop
        // finite if the show never completes.
        for (int frame = 0; frame < 20 && !show.IsCompleted(); ++frame) fixture.engine.Step(1.0f / 60);
        return show.GetResult();
    };
    fixture.engine.Step(1.0f / 60);  // the first load
    EXPECT_EQ(run(ad->Show()), ShowResult::Success);
    fixture.engine.Step(1.0f / 60);  // the reload
    // Switched on only after the reload, so an ad is already there and it is the display that
    // fails.
    sdk.SetFailure(Platform::Sdk::Ads::AdFailure::DisplayFails);
    EXPECT_EQ(run(ad->Show()), ShowResult::Failure);
    sdk.SetFailure(Platform::Sdk::Ads::AdFailure::None);
    // Gives the failed unit a frame to load again; without a new load it would stay on failure, as
    // the test on failed units shows.
    fixture.engine.Step(1.0f / 60);
    EXPECT_EQ(run(ad->Show()), ShowResult::Success);
    provider->Dispose();
}

}  // namespace
}  // namespace Halvex::MaxSDKAdapters
