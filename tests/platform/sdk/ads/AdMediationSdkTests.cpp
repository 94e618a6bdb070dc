#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/ads/AdMediationSdk.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Platform::Sdk::Ads {
namespace {

// Records every callback as "frame:name:unit".
struct AdSdkTest : ::testing::Test, Engine::Testing::EngineFixture {
    // The handlers capture this and write to the journal. They are added in the constructor body,
    // when the members they use are already built.
    AdSdkTest() {
        auto& callbacks = sdk.RewardedAds();
        callbacks.OnAdLoaded.Add([this](std::string unit, AdInfo) { Note("loaded", unit); });
        callbacks.OnAdLoadFailed.Add([this](std::string unit, AdErrorInfo) { Note("load failed", unit); });
        callbacks.OnAdDisplayed.Add([this](std::string unit, AdInfo) { Note("displayed", unit); });
        callbacks.OnAdRevenuePaid.Add([this](std::string unit, AdInfo info) {
            // to_string writes six decimals, so 0.01 becomes "0.010000" and the first four
            // characters give "0.01".
            Note("revenue " + info.NetworkName + " " + std::to_string(info.Revenue).substr(0, 4), unit);
        });
        callbacks.OnAdHidden.Add([this](std::string unit, AdInfo) { Note("hidden", unit); });
        callbacks.OnAdDisplayFailed.Add(
            [this](std::string unit, AdErrorInfo, AdInfo) { Note("display failed", unit); });
        callbacks.OnAdReceivedReward.Add([this](std::string unit, AdReward, AdInfo) { Note("reward", unit); });
    }
    void Note(const std::string& what, const std::string& unit) {
        journal.push_back(std::to_string(engine.Time().FrameCount()) + ":" + what + ":" + unit);
    }
    void Frames(int count) {
        // Half a second per frame makes an ad of one second last two steps.
        for (int i = 0; i < count; ++i) engine.Step(0.5f);
    }

    AdMediationSdk& sdk = AdMediationSdk::Of(engine);
    std::vector<std::string> journal;
};

TEST_F(AdSdkTest, AutomaticModeLoadsAndShowsARewardedAdOverFrames) {
    sdk.SetAutomaticSettings({.RewardAfterFrames = 3});
    sdk.LoadRewardedAd("unit");
    EXPECT_FALSE(sdk.IsRewardedAdReady("unit"));
    Frames(1);
    EXPECT_TRUE(sdk.IsRewardedAdReady("unit"));

    sdk.ShowRewardedAd("unit");
    // The show request made after frame 1 is displayed in frame 2, the reward follows three frames
    // later in frame 5, and the ad is hidden one frame after that.
    Frames(6);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"1:loaded:unit", "2:displayed:unit", "2:revenue Stand-in Network 0.01:unit",
                                        "5:reward:unit", "6:hidden:unit"}));
    EXPECT_FALSE(sdk.IsRewardedAdReady("unit"));  // used up until the next load
    EXPECT_EQ(sdk.LoadRequestCount("unit"), 1);
    EXPECT_EQ(sdk.ShowRequests(), std::vector<std::string>{"unit"});
}

TEST_F(AdSdkTest, TheShowingStateCountsDownTheSecondsOfTheCardAndClearsAtHidden) {
    sdk.SetAutomaticSettings({.ShowSeconds = 1.0f});
    // Marks the ad as ready directly, so no frame is spent on loading and the count starts at
    // frame 1.
    sdk.SetReady("unit", true);
    sdk.ShowRewardedAd("unit");
    Frames(1);
    // The frame that displays the ad does not count down yet: frame 1 shows 1.0 seconds, frame 2
    // shows 0.5, frame 3 gives the reward and frame 4 hides the ad.
    EXPECT_EQ(sdk.ShowingAd()->Value(), (AdShowingState{.IsShowing = true, .AdUnitId = "unit", .SecondsLeft = 1.0f}));
    Frames(1);
    EXPECT_EQ(sdk.ShowingAd()->Value().SecondsLeft, 0.5f);
    Frames(1);  // the second is up: the reward
    EXPECT_TRUE(sdk.ShowingAd()->Value().IsShowing);
    Frames(1);
    EXPECT_EQ(sdk.ShowingAd()->Value(), AdShowingState{});
    EXPECT_EQ(journal.back(), "4:hidden:unit");
}

TEST_F(AdSdkTest, TheFailureSwitchesGiveEachFailurePath) {
    sdk.SetFailure(AdFailure::LoadFails);
    sdk.LoadRewardedAd("unit");
    Frames(1);
    EXPECT_FALSE(sdk.IsRewardedAdReady("unit"));

    sdk.SetFailure(AdFailure::DisplayFails);
    // The failed load left nothing to show, so the ad is made ready by hand to reach the display
    // step.
    sdk.SetReady("unit", true);
    sdk.ShowRewardedAd("unit");
    Frames(1);

    // The ad is shown again without being made ready, so a failed display must not use it up. It
    // is displayed in frame 3 and hidden in frame 5, with no reward between them.
    sdk.SetFailure(AdFailure::ClosedWithoutReward);
    sdk.SetAutomaticSettings({.RewardAfterFrames = 1});
    sdk.ShowRewardedAd("unit");
    Frames(3);

    sdk.SetFailure(AdFailure::None);
    sdk.ShowRewardedAd("other");  // never loaded
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"1:load failed:unit", "2:display failed:unit", "3:displayed:unit",
                                                 "3:revenue Stand-in Network 0.01:unit", "5:hidden:unit",
                                                 "6:display failed:other"}));
}

TEST_F(AdSdkTest, ScriptedModeOnlyRecordsAndFiresCallbacksOnTheCallingThread) {
    sdk.SetMode(AdSdkMode::Scripted);
    sdk.SetSdkKey("key-value");
    sdk.SetUserId("player-1");
    sdk.InitializeSdk();
    sdk.LoadRewardedAd("unit");
    sdk.ShowRewardedAd("unit");
    Frames(3);
    // No callback may come by itself in this mode, even though three frames have passed since the
    // requests.
    EXPECT_TRUE(journal.empty());
    // InitializeSdk alone does not set the state here; it changes once FireSdkInitialized is
    // called below.
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_TRUE(sdk.IsSdkKey("key-value"));
    EXPECT_FALSE(sdk.IsSdkKey("other"));
    EXPECT_EQ(sdk.UserId(), "player-1");

    std::thread::id calledOn;
    // Added next to the fixture's own handler, which still writes to the journal. Both run inside
    // the Fire call, on the thread that makes it.
    sdk.RewardedAds().OnAdReceivedReward.Add(
        [&](std::string, AdReward, AdInfo) { calledOn = std::this_thread::get_id(); });
    std::thread::id worker;
    std::thread thread([&] {
        worker = std::this_thread::get_id();
        sdk.FireRewardReceived("unit");
        sdk.FireSdkInitialized();
    });
    // The join comes before the reads, since it makes the worker's writes to these variables
    // visible to this thread.
    thread.join();
    EXPECT_EQ(calledOn, worker);
    EXPECT_TRUE(sdk.IsInitialized());
}

TEST(SdkCallback, ARemovedHandlerIsNotCalledAndAHandlerMayRemoveItselfWhileCalled) {
    SdkCallback<int> callback;
    std::vector<int> seen;
    // Declared before the handler because the handler captures it by reference, and the token is
    // known only after Add has returned.
    SdkCallback<int>::Token self = 0;
    self = callback.Add([&](int value) {
        seen.push_back(value);
        callback.Remove(self);
    });
    const auto other = callback.Add([&](int value) { seen.push_back(value * 10); });
    // The first handler removes itself during this call, yet the second must still run: seen
    // becomes 1, then 10. With both removed, the second Invoke adds nothing.
    callback.Invoke(1);
    callback.Remove(other);
    callback.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
    EXPECT_EQ(callback.Count(), 0u);
}

}  // namespace
}  // namespace Platform::Sdk::Ads
