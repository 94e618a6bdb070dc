/*
 * Steps an engine through the cycle of timed ad offers: a random initial delay, a choice among the
 * placements that can be activated, the offer until it runs out or is watched, a random gap, then
 * the next choice. ScriptedRandom hands out fractions in the order the manager asks for them, so
 * each test must list its draws in exactly that order. Every change of the offer goes into a
 * journal as "frame:name", with "-" for no offer. Start has to come after the draws and placements
 * are set up, and frames then move the cycle on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/engine/RandomSource.h"
#include "platform/reactive/ReactiveProperty.h"
#include "services/ad_placements/AdPlacementKinds.h"
#include "services/ad_placements/TimedAdPlacement.h"
#include "services/ad_placements/TimedAdPlacementAssets.h"
#include "services/ad_placements/TimedAdPlacementManager.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/services/ad_placements/AdPlacementTestSupport.h"

namespace Halvex::TimedAdPlacements {
namespace {

using AdPlacementsTesting::FakeRewardedAd;
using AdPlacementsTesting::ScriptedRandom;
using Platform::Runtime::TimeSpan;

// A placement whose answers the test can change while the manager is running; the reward hook only
// counts.
class TestPlacement final : public TimedAdPlacement {
public:
    // The base is initialized first and gets a copy of the pointer, so moving it into the member
    // afterwards is fine; the test keeps access to the same ad.
    TestPlacement(std::string name, int priority, float activeTime, std::shared_ptr<FakeRewardedAd> ad)
        : TimedAdPlacement(ad), name(std::move(name)), priority(priority), activeTime(activeTime), ad(std::move(ad)) {}

    bool CanBeActivated() const override {
        if (fails) throw std::runtime_error("placement broken");
        return canBeActivated;
    }
    int ShowPriority() const override { return priority; }
    float ActiveTimeInSeconds() const override {
        // Separate from the other failure switch, so that a placement can be chosen normally and
        // fail only once its time is read.
        if (failsActiveTime) throw std::runtime_error("no active time");
        return activeTime;
    }

    std::string name;
    int priority;
    float activeTime;
    bool canBeActivated = true;
    bool fails = false;
    bool failsActiveTime = false;
    int rewards = 0;
    std::shared_ptr<FakeRewardedAd> ad;

protected:
    void OnSuccessfulWatch() override { ++rewards; }
};

struct TimedAdTest : ::testing::Test, Platform::Engine::Testing::EngineFixture {
    // Stops the cycle while the engine of the base class still exists. The pointer is null in
    // tests that never call Start, and a test that disposed the manager itself makes this a second
    // call.
    ~TimedAdTest() override {
        if (manager) manager->Dispose();
    }

    std::shared_ptr<TestPlacement> Placement(std::string name, int priority = 0, float activeTime = 10) {
        return std::make_shared<TestPlacement>(std::move(name), priority, activeTime,
                                               std::make_shared<FakeRewardedAd>());
    }
    void Start(std::vector<std::shared_ptr<ITimedAdPlacement>> placements) {
        // Replaces the engine's random source before the manager exists, so that its first draw is
        // already a scripted one.
        Platform::Engine::RandomSource::Override(engine, random);
        manager = std::make_shared<TimedAdPlacementManager>(config, std::move(placements), enabled, tick);
        // Subscribed before Initialize, so that no offer of the cycle is missed.
        offers = manager->ActiveTimedAd()->Subscribe([this](const std::shared_ptr<ITimedAdPlacement>& ad) {
            auto placement = std::dynamic_pointer_cast<TestPlacement>(ad);
            // A null offer fails the cast as well and is written as "-".
            journal.push_back(std::to_string(engine.Time().FrameCount()) + ":" + (placement ? placement->name : "-"));
        });
        manager->Initialize();
    }
    void Frames(int count, float seconds = 1) {
        for (int i = 0; i < count; ++i) engine.Step(seconds);
    }
    // The names of the offers so far, without the clears between them.
    std::vector<std::string> OfferedNames() const {
        std::vector<std::string> names;
        for (const std::string& entry : journal) {
            // Cuts off the frame number: "13:B" gives "B".
            const std::string name = entry.substr(entry.find(':') + 1);
            if (name != "-") names.push_back(name);
        }
        return names;
    }

    // A draw of 0 gives the shortest times, 2 s and 10 s, and a draw of 1 the longest, 4 s and 20
    // s.
    TimedAdPlacementManagerConfig config{.InitialDelayRangeInSeconds = {2, 4}, .AdFrequencyRangeInSeconds = {10, 20}};
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> enabled =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(true);
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> tick =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(true);
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<TimedAdPlacementManager> manager;
    std::vector<std::string> journal;
    Platform::Reactive::DisposablePtr offers;
};

// The lower draw wins among candidates of equal priority.
TEST_F(TimedAdTest, TheWorkedCycleDrawsDelaysThenOneUnitPerTopCandidate) {
    auto a = Placement("A"), b = Placement("B");
    // Initial delay 2 + 0.5 x 2 = 3 s; candidates A 0.7, B 0.2 -> B; gap 10 + 0.25 x 10 = 12.5 s;
    // then only A is a candidate (B was last): A's draw alone.
    random->Add({0.5f, 0.7f, 0.2f, 0.25f, 0.9f});
    Start({a, b});
    Frames(3);  // the delay ends in the third frame after the start
    EXPECT_EQ(OfferedNames(), std::vector<std::string>{"B"});
    EXPECT_EQ(manager->TotalActiveTime(), TimeSpan::FromSeconds(10));
    // The offer came in frame 3, so these steps end in frame 13 and bring its time exactly to
    // zero.
    Frames(10);  // B's 10 s
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), nullptr);
    EXPECT_EQ(manager->ActiveTimeLeft(), TimeSpan::Zero());
    Frames(13);  // the 12.5 s gap ends in its thirteenth frame
    EXPECT_EQ(OfferedNames(), (std::vector<std::string>{"B", "A"}));
    // The requested ranges show the order of the draws. The last {0, 1} belongs to A alone: a sole
    // candidate still costs a draw, which every script has to allow for.
    EXPECT_EQ(random->ranges, (std::vector<std::pair<float, float>>{{2, 4}, {0, 1}, {0, 1}, {10, 20}, {0, 1}}));
}

// The placement offered last sits out the next choice unless it is the only candidate. With
// priorities 1, 0, 0 that makes P0 win, sit out, and win again, while P1 and P2 share the offers
// between.
TEST_F(TimedAdTest, EqualPrioritiesAlternateAndAHigherPriorityComesBackEveryOtherOffer) {
    struct Case {
        std::vector<int> priorities;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {{0, 0}, {"P0", "P1", "P0", "P1"}},
        {{1, 0, 0}, {"P0", "P2", "P0", "P1"}},
        {{0}, {"P0", "P0", "P0", "P0"}},  // a single candidate is offered again
    };
    for (const Case& c : cases) {
        journal.clear();
        // A new script for each case, so that draws left over from the previous one cannot shift
        // the order.
        random = std::make_shared<ScriptedRandom>();
        std::vector<std::shared_ptr<ITimedAdPlacement>> placements;
        for (std::size_t i = 0; i < c.priorities.size(); ++i)
            placements.push_back(Placement("P" + std::to_string(i), c.priorities[i], 1));
        // Every draw is 0 (the shortest delays), except that among the two
        // low-priority candidates the second draws less the first time.
        for (int offer = 0; offer < 8; ++offer) random->Add({0, 0, 0, 0});
        // Draws 0 to 2 are the initial delay, P0's own draw and the gap; draw 3 is P1's and draw 4
        // P2's. In the fourth offer both draw 0, and the tie goes to P1, which comes first in the
        // list.
        if (c.priorities.size() == 3) random->fractions[3] = 0.5f;  // the second offer: P1 0.5, P2 0
        Start(placements);
        // Offers start in frames 2, 13, 24, 35 and so on: 1 s of offer and 10 s of gap. That is
        // more than the four names compared.
        Frames(60);
        std::vector<std::string> names = OfferedNames();
        names.resize(4);
        EXPECT_EQ(names, c.expected);
        // Both the manager and the subscription must end here, or the old cycle would go on
        // writing into the journal of the next case.
        manager->Dispose();
        offers->Dispose();
    }
}

TEST_F(TimedAdTest, TheOfferRunsDownOnlyWhileTickingInMillisecondsOfFrameTime) {
    auto a = Placement("A", 0, 60);
    random->Add({0, 0, 0});
    Start({a});
    // The draw of 0 makes the initial delay 2 s, so the offer is there after two frames.
    Frames(2);
    ASSERT_EQ(manager->ActiveTimedAd()->Value(), a);
    EXPECT_EQ(manager->ActiveTimeLeft(), TimeSpan::FromSeconds(60));
    Frames(1, 1.0f / 60);  // 16.67 ms count as 17
    EXPECT_EQ(manager->ActiveTimeLeft(), TimeSpan::FromMilliseconds(59'983));

    tick->SetValue(false);  // an ad on screen
    // 100 s would outlast the offer if time were taken off while the tick is false.
    Frames(100);
    EXPECT_EQ(manager->ActiveTimeLeft(), TimeSpan::FromMilliseconds(59'983));
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), a);
    tick->SetValue(true);
    // 59 frames leave 983 ms and the sixtieth ends the offer.
    Frames(60);
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), nullptr);
}

TEST_F(TimedAdTest, AWatchEndsTheOfferAtTheNextFrameStepAndTheGapFollows) {
    auto a = Placement("A", 0, 60);
    random->Add({0, 0, 0, 0});
    Start({a});
    Frames(2);
    ASSERT_EQ(manager->ActiveTimedAd()->Value(), a);

    Platform::Tasks::Task<bool> watch = a->Watch();
    EXPECT_TRUE(watch.GetResult());
    // The reward is granted with the watch itself and waits for no frame.
    EXPECT_EQ(a->rewards, 1);
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), a);  // not before the cycle's next step
    Frames(1);
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), nullptr);
    EXPECT_EQ(journal.back(), "3:-");
    // The gap counts from frame 3, where the offer was cleared, so the next one is due in frame
    // 13. A returns although it was last, being the only candidate.
    Frames(9);  // the 10 s gap ends in its tenth frame
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), nullptr);
    Frames(1);
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), a);
}

// No manager is started here; the placement is watched directly.
TEST_F(TimedAdTest, AFailedWatchGrantsNothingAndAnUnknownResultIsAnError) {
    auto a = Placement("A");
    int watched = 0;
    auto subscription = a->OnAdWatched()->Subscribe([&](Platform::Runtime::Unit) { ++watched; });
    a->ad->result = Ads::IRewardedAd::ShowResult::Failure;
    EXPECT_FALSE(a->Watch().GetResult());
    // A value outside the named results must not pass as a failure: the task ends with an
    // exception, and neither the reward nor OnAdWatched follows.
    a->ad->result = static_cast<Ads::IRewardedAd::ShowResult>(7);
    EXPECT_THROW(a->Watch().GetResult(), Platform::Runtime::ArgumentOutOfRangeException);
    EXPECT_EQ(a->rewards, 0);
    EXPECT_EQ(watched, 0);
    subscription->Dispose();
}

TEST_F(TimedAdTest, AZeroActiveTimeSetsAndClearsTheOfferInOneStep) {
    auto a = Placement("A", 0, 0);
    random->Add({0, 0, 0, 0});
    Start({a});
    Frames(2);
    // The offer is published even though it has no time, so subscribers see it appear and vanish
    // within frame 2.
    EXPECT_EQ(journal, (std::vector<std::string>{"0:-", "2:A", "2:-"}));
}

TEST_F(TimedAdTest, WithoutCandidatesItLooksOncePerFrame) {
    auto a = Placement("A");
    a->canBeActivated = false;
    // One draw for the initial delay and one for A, once it becomes a candidate in frame 6.
    random->Add({0, 0});
    Start({a});
    // The delay ends in frame 2, and from then on each frame finds nobody to offer.
    Frames(5);
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), nullptr);
    a->canBeActivated = true;
    Frames(1);
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), a);
    EXPECT_EQ(journal.back(), "6:A");
}

TEST_F(TimedAdTest, DisablingClearsTheOfferAndEnablingStartsWithAFreshInitialDelay) {
    auto a = Placement("A", 0, 5), b = Placement("B", 0, 5);
    random->Add({0, 0, 0, 0});  // delay 2, draws A 0 B 0 -> A, gap 10
    Start({a, b});
    Frames(2);
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), a);
    // A runs from frame 2 to 7, so frame 8 lies one second into the gap.
    Frames(6);  // into the gap
    // Takes effect at once, without a frame step.
    enabled->SetValue(false);
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), nullptr);
    Frames(30);
    EXPECT_TRUE(random->fractions.empty());  // nothing drawn while disabled

    // The manager remembers across the pause that A was offered last, so B needs no better draw to
    // win.
    random->Add({1, 0});  // initial delay 4 s; only B (A was last)
    enabled->SetValue(true);
    // 3 of the 4 s: the delay starts anew, and the 30 s spent disabled do not count towards it.
    Frames(3);
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), nullptr);
    Frames(1);
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), b);
    enabled->SetValue(false);  // during an offer
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), nullptr);
    EXPECT_EQ(manager->ActiveTimeLeft(), TimeSpan::Zero());
}

TEST_F(TimedAdTest, APlacementErrorEndsTheCycleOnTheLogAndTheOfferKeepsItsValue) {
    auto a = Placement("A", 0, 1), b = Placement("B", 0, 1);
    // Initial delay, A and B, the gap, then B alone.
    random->Add({0, 0, 0, 0, 0});
    Start({a, b});
    Frames(2);
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), a);
    // Set while A is on offer, so the error comes only when B's turn starts in frame 13.
    b->failsActiveTime = true;
    Frames(11);  // A's second, then the gap of 10 s; B is chosen and fails
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Exception), 1u);
    // B is published before its active time is read, so it is already the current offer when that
    // read throws.
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), b);
    // Enough for a further gap of 10 s, yet nothing is cleared, offered or logged again.
    Frames(20);  // the cycle is over
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), b);
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Exception), 1u);
}

TEST(TimedAdPlacementManagerConfig, IsAuthoredAsTheDefaultOfItsHolderAndNeedsBothRanges) {
    Platform::Assets::AssetDatabase database;
    RegisterAdPlacementKinds(database.Kinds());
    // Each range is written as a vector whose x is the lower and y the upper end.
    database.LoadFromString("TimedAds.json", R"({"kind": "TimedAdPlacementManagerConfigReactiveAsset", "Id": "",
        "UseDefaultValue": true, "DefaultValue": {"InitialDelayRangeInSeconds": {"x": 20, "y": 40},
        "AdFrequencyRangeInSeconds": {"x": 60, "y": 120}}})");
    auto asset = database.Get<TimedAdPlacementManagerConfigReactiveAsset>("TimedAds");
    EXPECT_EQ(asset->Value(), (TimedAdPlacementManagerConfig{.InitialDelayRangeInSeconds = {20, 40},
                                                             .AdFrequencyRangeInSeconds = {60, 120}}));
    EXPECT_THROW(database.LoadFromString("Half.json", R"({"kind": "TimedAdManagerConfigReactiveAsset", "Id": "x",
        "DefaultValue": {"InitialDelayRangeInSeconds": {"x": 20, "y": 40}}})"),
                 Platform::Assets::AssetLoadException);
}

}  // namespace
}  // namespace Halvex::TimedAdPlacements
