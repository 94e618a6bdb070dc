/*
 * Runs a buff that rewarded ads extend on a stepped engine and checks its time, its button and its
 * hooks. Each watched ad adds the configured seconds up to a maximum, and each engine step takes
 * the frame's time off again. TestBuff writes its hook calls into the fixture's journal together
 * with the active flag at that moment, so the order of flag and hook can be compared. The last
 * test needs no engine and reads the config from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "services/ad_placements/AdPlacementKinds.h"
#include "services/ad_placements/ExtendableBuffAdPlacement.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/services/ad_placements/AdPlacementTestSupport.h"

namespace Halvex::ExtendableBuffAdPlacements {
namespace {

using AdPlacementsTesting::FakeRewardedAd;
using Platform::Runtime::TimeSpan;

class TestBuff final : public ExtendableBuffAdPlacement {
public:
    // The journal is kept by reference, so it has to outlive the buff.
    TestBuff(std::shared_ptr<FakeRewardedAd> ad, std::shared_ptr<ExtendableBuffAdPlacementConfig> config,
             std::vector<std::string>& journal)
        : ExtendableBuffAdPlacement(std::move(ad), std::move(config)), journal(journal) {}

    bool failOnActive = false;

protected:
    void OnActive() override {
        journal.push_back(std::string("OnActive, active ") + (IsActive()->Value() ? "true" : "false"));
        // Thrown after the journal entry, so a failing hook still leaves its trace.
        if (failOnActive) throw std::runtime_error("buff broken");
    }
    void OnInactive() override {
        journal.push_back(std::string("OnInactive, active ") + (IsActive()->Value() ? "true" : "false"));
    }

private:
    std::vector<std::string>& journal;
};

struct BuffTest : ::testing::Test, Platform::Engine::Testing::EngineFixture {
    // The buff already exists when this body runs, so it sees these numbers only because it shares
    // the config object; tests may change them later in the same way.
    BuffTest() {
        config->AddedTimePerAdInSeconds = 300;
        config->MaxActiveTimeInSeconds = 900;
    }
    // Reads the result without stepping a frame, which suits an ad that finishes at once; a show
    // completed by hand must keep its task instead.
    bool Watch() { return buff->WatchAd().GetResult(); }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) engine.Step(seconds);
    }

    std::shared_ptr<FakeRewardedAd> ad = std::make_shared<FakeRewardedAd>();
    std::shared_ptr<ExtendableBuffAdPlacementConfig> config = std::make_shared<ExtendableBuffAdPlacementConfig>();
    // Declared before the buff, which takes a reference to it in its initializer.
    std::vector<std::string> journal;
    std::shared_ptr<TestBuff> buff = std::make_shared<TestBuff>(ad, config, journal);
};

TEST_F(BuffTest, AdsAddTimeUpToTheMaximumAndTheLastOneThatFitsClosesTheButton) {
    EXPECT_TRUE(Watch());
    EXPECT_EQ(buff->ActiveTimeLeft(), TimeSpan::FromSeconds(300));
    EXPECT_TRUE(buff->IsActive()->Value());
    // 300 s are left and 300 + 300 is within 900, so another ad fits.
    EXPECT_TRUE(buff->CanWatchAd()->Value());
    EXPECT_TRUE(Watch());
    EXPECT_TRUE(Watch());
    EXPECT_EQ(buff->ActiveTimeLeft(), TimeSpan::FromSeconds(900));
    EXPECT_FALSE(buff->CanWatchAd()->Value());
    EXPECT_TRUE(Watch());  // the button would not allow it; the time stays at the maximum
    EXPECT_EQ(buff->ActiveTimeLeft(), TimeSpan::FromSeconds(900));
    EXPECT_EQ(buff->MaxActiveTime(), TimeSpan::FromSeconds(900));
    // One entry for four ads: extending a running buff does not call OnActive again.
    EXPECT_EQ(journal, std::vector<std::string>{"OnActive, active true"});
}

// The threshold is 900 - 300 = 600 s, and exactly 600 already counts as room for an ad.
TEST_F(BuffTest, TheButtonOpensInTheFrameTheTimeFallsToTheMaximumLessOneAd) {
    EXPECT_TRUE(Watch());
    EXPECT_TRUE(Watch());
    EXPECT_TRUE(Watch());
    Frames(250, 1);  // 650 s left
    EXPECT_EQ(buff->ActiveTimeLeft(), TimeSpan::FromSeconds(650));
    EXPECT_FALSE(buff->CanWatchAd()->Value());
    // 650 - 49 = 601 s, one second too many.
    Frames(49, 1);
    EXPECT_FALSE(buff->CanWatchAd()->Value());
    Frames(1, 1);  // 600 s: one more ad fits
    EXPECT_TRUE(buff->CanWatchAd()->Value());
}

TEST_F(BuffTest, AnAdThatIsNotWatchedChangesNothing) {
    ad->result = Ads::IRewardedAd::ShowResult::Failure;
    EXPECT_FALSE(Watch());
    EXPECT_FALSE(buff->IsActive()->Value());
    EXPECT_EQ(buff->ActiveTimeLeft(), TimeSpan::Zero());
    EXPECT_TRUE(journal.empty());
}

TEST_F(BuffTest, RunningOutTurnsTheBuffOffBeforeOnInactiveAndTheRemainderCarriesIntoTheNextAd) {
    config->AddedTimePerAdInSeconds = 1;
    EXPECT_TRUE(Watch());
    // 1000 - 2 x 400 leaves 200 ms, so the buff is still on.
    Frames(2, 0.4f);
    EXPECT_TRUE(buff->IsActive()->Value());
    Frames(1, 0.4f);  // 1000 ms - 3 x 400 ms
    EXPECT_FALSE(buff->IsActive()->Value());
    // The overshoot is kept as a negative time and not cut to zero; the next ad then gives 1000 -
    // 200 = 800 ms.
    EXPECT_EQ(buff->ActiveTimeLeft(), TimeSpan::FromMilliseconds(-200));
    EXPECT_EQ(journal, (std::vector<std::string>{"OnActive, active true", "OnInactive, active false"}));

    EXPECT_TRUE(Watch());
    EXPECT_EQ(buff->ActiveTimeLeft(), TimeSpan::FromMilliseconds(800));
    EXPECT_EQ(journal.back(), "OnActive, active true");  // a new buff starts again
}

TEST_F(BuffTest, FrameTimesCountInWholeMilliseconds) {
    EXPECT_TRUE(Watch());
    Frames(3, 1.0f / 60);  // 16.67 ms counts as 17
    // Rounding happens per frame: three frames take 51 ms, where rounding their sum would take 50.
    EXPECT_EQ(buff->ActiveTimeLeft(), TimeSpan::FromMilliseconds(300'000 - 3 * 17));
}

TEST_F(BuffTest, TheCountdownRunsOnWhileTheNextAdIsOnScreen) {
    EXPECT_TRUE(Watch());
    // The show now stays pending until the test sets its result, so frames can pass in between.
    ad->byHand = true;
    Platform::Tasks::Task<bool> second = buff->WatchAd();
    Frames(10, 1);
    EXPECT_EQ(buff->ActiveTimeLeft(), TimeSpan::FromSeconds(290));
    ad->pending.SetResult(Ads::IRewardedAd::ShowResult::Success);
    EXPECT_TRUE(second.GetResult());
    // The new time is added to what is left at completion, 290 + 300, not to the 300 s left when
    // the show began.
    EXPECT_EQ(buff->ActiveTimeLeft(), TimeSpan::FromSeconds(590));
}

// Both hooks run inside the watch itself: the buff turns on first, then finds no time left and
// turns off.
TEST_F(BuffTest, WithNoAddedTimeTheBuffEndsWithoutWaitingAFrame) {
    config->AddedTimePerAdInSeconds = 0;
    EXPECT_TRUE(Watch());
    EXPECT_FALSE(buff->IsActive()->Value());
    EXPECT_EQ(journal, (std::vector<std::string>{"OnActive, active true", "OnInactive, active false"}));
}

TEST_F(BuffTest, AnErrorOfTheHooksEndsTheCountdownOnTheLog) {
    buff->failOnActive = true;
    // The hook's error goes to the log and not to the caller, who still gets true for the watched
    // ad.
    EXPECT_TRUE(Watch());
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Exception), 1u);
    // Longer than the 300 s granted, so a living countdown would have ended the buff by now.
    Frames(400, 1);
    EXPECT_TRUE(buff->IsActive()->Value());  // nothing counts down any more
}

TEST(ExtendableBuffAdPlacementConfig, IsAnAuthoredAsset) {
    Platform::Assets::AssetDatabase database;
    // The kinds must be known before the load, which looks up the "kind" of the JSON.
    TimedAdPlacements::RegisterAdPlacementKinds(database.Kinds());
    database.LoadFromString("IncomeBuff.json", R"({"kind": "ExtendableBuffAdPlacementConfig",
        "AddedTimePerAdInSeconds": 300, "MaxActiveTimeInSeconds": 900})");
    auto config = database.Get<ExtendableBuffAdPlacementConfig>("IncomeBuff");
    EXPECT_EQ(config->AddedTimePerAdInSeconds, 300);
    EXPECT_EQ(config->MaxActiveTimeInSeconds, 900);
}

}  // namespace
}  // namespace Halvex::ExtendableBuffAdPlacements
