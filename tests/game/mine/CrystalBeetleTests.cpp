#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/mine/CrystalBeetleSpawnController.h"
#include "platform/reactive/ReactiveProperty.h"
#include "tests/game/mine/MineTestHarness.h"

namespace Halvex::Cragwight::Mine::Testing {
namespace {

using ::testing::ElementsAre;

constexpr float Frame = 1.0f / 60;

// A 3 x 3 mine below the surface cell; the fuel rock first in the buffer, at
// (-1, -1).
struct BeetleScenario {
    MineTestHarness harness{MineTestHarness::Layout({3, 3}, {-1, -1}, {})};

    BeetleScenario() {
        harness.Mine().RockOccurences.push_back({harness.fuel, {1, 2}});
        harness.KeepBufferOrder(9);
        harness.mineController->Initialize();
    }

    void Step(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += Frame) harness.engine.Step(Frame);
    }

    std::shared_ptr<CrystalBeetleSpawnController> MakeSpawner() const {
        auto view = std::make_shared<Platform::Reactive::ReactiveProperty<MineControllerPtr>>(harness.mineController);
        return std::make_shared<CrystalBeetleSpawnController>(harness.beetleConfig, harness.beetle, view,
                                                              harness.levelController);
    }
};

struct BeetleTests : BeetleScenario, ::testing::Test {};

TEST_F(BeetleTests, TheRewardIsPickedByWeight) {
    harness.beetleConfig->Rewards = {{1, harness.fuelGemAsset}, {3, harness.treasureAsset}};
    harness.random->QueueInts({0, 1, 2, 3});
    std::vector<std::string> picked;
    for (int i = 0; i < 4; ++i) picked.push_back(harness.beetle->GetReward()->Id);
    EXPECT_THAT(picked, ElementsAre("currency-3", "currency-2", "currency-2", "currency-2"));
    EXPECT_EQ(harness.random->Journal().back().intMax, 4);

    harness.beetleConfig->Rewards = {{0, harness.fuelGemAsset}};
    EXPECT_THROW(harness.beetle->GetReward(), Platform::Runtime::ArgumentOutOfRangeException);
}

// Mining the host rock hurts the beetle only. Its death drops the reward on
// the first walkable neighbour and destroys the rock, which drops its own
// gem; the mine handles the death before the beetle leaves.
TEST_F(BeetleTests, AKilledBeetleDropsItsRewardAndDestroysItsRock) {
    harness.Kill({0, -1});  // opens (0, -1) beside the fuel rock
    const RockPtr host = harness.At({-1, -1});
    harness.beetle->OnSpawned(host);
    ASSERT_TRUE(harness.beetle->IsActive()->Value());

    host->Damage(2);
    EXPECT_FLOAT_EQ(harness.beetle->Health()->Health()->Value(), 1);
    EXPECT_FLOAT_EQ(host->Health()->Health()->Value(), 5);

    std::vector<std::string> order;
    auto rockWatch = harness.mineController->OnRockDestroyed()->Subscribe([&](const RockPtr&) {
        order.push_back(std::string("rock destroyed, beetle ") +
                        (harness.beetle->IsActive()->Value() ? "active" : "gone"));
    });
    host->Damage(1);

    EXPECT_THAT(order, ElementsAre("rock destroyed, beetle active"));
    EXPECT_FALSE(harness.beetle->IsActive()->Value());
    EXPECT_EQ(harness.beetle->Position(), (Cell{-1, -1}));
    auto gems = harness.mineController->ActiveCollectibleGems();
    ASSERT_EQ(gems->Count(), 2);
    EXPECT_EQ((*gems)[0]->Config()->Id, "currency-2");  // the reward, on (0, -1)
    EXPECT_EQ((*gems)[0]->Position(), (Cell{0, -1}));
    EXPECT_EQ((*gems)[1]->Config()->Id, "currency-3");  // the rock's own gem
    EXPECT_EQ(host->CrystalBeetle(), nullptr);
}

TEST_F(BeetleTests, WithoutAWalkableNeighbourTheDeathIsAnError) {
    const RockPtr buried = harness.At({1, -3});
    harness.beetle->OnSpawned(buried);
    try {
        buried->Damage(10);
        FAIL() << "no error";
    } catch (const Platform::Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "No walkable node found for crystal beetle reward");
    }
    EXPECT_TRUE(harness.mineController->ActiveRocks()->ContainsKey({1, -3}));
    EXPECT_EQ(harness.mineController->ActiveCollectibleGems()->Count(), 0);
}

// A beetle killed before its despawn wait ends: that wait does not make the
// next beetle leave early.
TEST_F(BeetleTests, AnEarlierDespawnWaitDoesNotEndALaterBeetle) {
    harness.Kill({0, -1});
    harness.beetle->OnSpawned(harness.At({1, -1}));
    Step(2);
    harness.beetle->Health()->Damage(100);  // killed: the mine drops the reward
    EXPECT_FALSE(harness.beetle->IsActive()->Value());

    Step(1);
    harness.beetle->OnSpawned(harness.At({0, -2}));
    Step(9);  // the first wait would have ended at 10 s
    EXPECT_TRUE(harness.beetle->IsActive()->Value());
    Step(1.1f);
    EXPECT_FALSE(harness.beetle->IsActive()->Value());
}

TEST_F(BeetleTests, ALevelResetMakesAHidingBeetleLeaveWithoutReward) {
    const RockPtr host = harness.At({0, -1});
    harness.beetle->OnSpawned(host);
    harness.levelController->Reset();
    EXPECT_FALSE(harness.beetle->IsActive()->Value());
    EXPECT_EQ(host->CrystalBeetle(), nullptr);
    EXPECT_EQ(harness.mineController->ActiveCollectibleGems()->Count(), 0);
    host->Damage(1);
    EXPECT_FLOAT_EQ(host->Health()->Health()->Value(), 1);  // the neutral rock takes it itself
}

// The host keeps MinDistanceToMinedRock cells (straight along its row and
// column, its own cell included) from every rock being mined: with 1 only
// its own cell counts, with 0 none; with 2 the mined rock beside (0, -2)
// rules it out, and the other candidates are being mined themselves.
TEST(BeetleDistanceTests, TheHostKeepsItsDistanceFromRocksBeingMined) {
    for (int distance : {0, 1, 2}) {
        BeetleScenario scenario;
        MineTestHarness& harness = scenario.harness;
        harness.Kill({0, -1});  // diggable now: (0, -2), (-1, -1), (1, -1)
        harness.At({1, -1})->SetBeingMined(true);
        harness.At({-1, -1})->SetBeingMined(true);
        harness.At({1, -2})->SetBeingMined(true);
        harness.beetleConfig->SpawnDelaySecondsRange = {5, 5};
        harness.beetleConfig->MinDistanceToMinedRock = distance;
        auto spawner = scenario.MakeSpawner();
        spawner->Initialize();
        scenario.Step(5.1f);
        if (distance < 2) {
            EXPECT_TRUE(harness.beetle->IsActive()->Value()) << distance;
            EXPECT_EQ(harness.beetle->Position(), (Cell{0, -2})) << distance;
        } else {
            EXPECT_FALSE(harness.beetle->IsActive()->Value());
        }
        spawner->Dispose();
    }
}

// A delay of 0 with no host anywhere: every try waits a frame for the next,
// so nothing recurses, and one wait is pending at any time.
TEST_F(BeetleTests, AZeroDelayWithoutAHostTriesOncePerFrame) {
    harness.beetleConfig->SpawnDelaySecondsRange = {0, 0};
    for (const RockPtr& rock : harness.mineController->AttackableRocks()) rock->SetBeingMined(true);
    auto spawner = MakeSpawner();
    harness.random->ClearJournal();

    spawner->Initialize();
    const std::size_t drawsAtStart = harness.random->Journal().size();
    EXPECT_TRUE(spawner->IsWaiting());
    for (int frame = 0; frame < 5; ++frame) harness.engine.Step(Frame);

    // Per try: one key per diggable rock (one here), then the next delay.
    EXPECT_EQ(harness.random->Journal().size(), drawsAtStart + 5 * 2);
    EXPECT_FALSE(harness.beetle->IsActive()->Value());

    // A host appears: the next frame's try takes it.
    for (const RockPtr& rock : harness.mineController->AttackableRocks()) rock->SetBeingMined(false);
    harness.engine.Step(Frame);
    EXPECT_TRUE(harness.beetle->IsActive()->Value());
    spawner->Dispose();
}

// At a reset the beetle leaves first, which starts a wait; then the spawn
// controller's own reset handler replaces it: one draw each, one wait left.
TEST_F(BeetleTests, AfterAResetExactlyOneSpawnWaitIsPending) {
    harness.beetleConfig->SpawnDelaySecondsRange = {3, 3};
    auto spawner = MakeSpawner();
    spawner->Initialize();
    Step(3.1f);
    ASSERT_TRUE(harness.beetle->IsActive()->Value());
    harness.random->ClearJournal();

    harness.levelController->Reset();

    std::vector<std::string> draws;
    for (const auto& draw : harness.random->Journal()) draws.push_back(draw.ToString());
    EXPECT_THAT(draws, ElementsAre("float [3.000000, 3.000000] -> 3.000000", "float [3.000000, 3.000000] -> 3.000000"));
    EXPECT_TRUE(spawner->IsWaiting());
    Step(2.9f);
    EXPECT_FALSE(harness.beetle->IsActive()->Value());
    Step(0.2f);
    EXPECT_TRUE(harness.beetle->IsActive()->Value());  // one spawn, not two
    spawner->Dispose();
}

}  // namespace
}  // namespace Halvex::Cragwight::Mine::Testing
