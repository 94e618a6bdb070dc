#include <gtest/gtest.h>

#include <vector>

#include "tests/game/fixture/GameFixture.h"

namespace Halvex::Cragwight::Testing {
namespace {

using Mine::Cell;
using Platform::Engine::Vector2;

// Level 1's mine (5 x 4 from (-2, -2)) laid out in buffer order: the beetle's
// first wait draws first, then the occurrence counts (3 fuel, 2 gold, 2 stone
// rocks, the rest dirt), then 20 equal shuffle keys. The top row starts with
// the three fuel rocks, so the rock under the shaft at (0, -2) drops a fuel
// gem.
GameFixtureSettings FuelUnderTheShaft() {
    GameFixtureSettings settings;
    settings.floats.push_back(40);  // the beetle waits 40 s
    settings.floats.insert(settings.floats.end(), 20, 0.0f);
    settings.ints = {3, 2, 2};
    return settings;
}

TEST(MiningLoopTests, AMarkedRockIsReachedDugOneHitATickAndItsGemCarriedHome) {
    GameFixture game(FuelUnderTheShaft());
    const Cell target{0, -2};
    Mine::RockPtr rock = game.Mine().RockAt(target);
    ASSERT_NE(rock, nullptr);
    ASSERT_TRUE(game.Mine().AttackableRocks().Contains(rock));
    ASSERT_NE(rock->Config()->CollectibleGemConfig, nullptr);

    int hitsThisFrame = 0;
    int hits = 0;
    auto watch = rock->Health()->OnDamaged()->Subscribe([&](float) {
        ++hitsThisFrame;
        ++hits;
    });
    game.MarkRock(target);
    auto miner = game.WorkerAt<Characters::MinerCharacter>(0);
    auto collector = game.WorkerAt<Characters::CollectorCharacter>(1);
    ASSERT_NE(miner, nullptr);
    ASSERT_NE(collector, nullptr);

    bool broke = false;
    for (int frame = 0; frame < 60 * 10 && !broke; ++frame) {
        hitsThisFrame = 0;
        game.Step();
        EXPECT_LE(hitsThisFrame, 1) << "frame " << frame;
        // The miner only ever stands on walkable cells on its way.
        const Cell standing = Characters::Character::CellOf(miner->Position());
        EXPECT_TRUE(game.Mine().WalkableNodes().Contains(standing)) << standing.ToString();
        broke = !rock->IsActive()->Value();
    }
    ASSERT_TRUE(broke);
    EXPECT_EQ(hits, 5);                              // 5 health, 1 damage a hit
    EXPECT_EQ(miner->Position(), (Vector2{0, -1}));  // the cell before the rock

    // The rock's cell is walkable now and holds its fuel gem.
    EXPECT_TRUE(game.Mine().WalkableNodes().Contains(target));
    ASSERT_EQ(game.Mine().ActiveCollectibleGems()->Count(), 1);
    EXPECT_EQ((*game.Mine().ActiveCollectibleGems())[0]->Config()->Id, "currency-3");

    const int fuelBefore = game.Amount("currency-3");
    bool carried = false;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            carried = carried || collector->CurrentGem()->Value() != nullptr;
            return game.Amount("currency-3") > fuelBefore;
        },
        10.0f));
    EXPECT_TRUE(carried);
    EXPECT_EQ(game.Amount("currency-3"), fuelBefore + 1);
    EXPECT_EQ(collector->CurrentGem()->Value(), nullptr);
    // Delivered within 0.05 of the surface cell.
    EXPECT_LE(Vector2::Distance(collector->Position(), {0, 0}), 0.05f);
    EXPECT_EQ(game.Mine().ActiveCollectibleGems()->Count(), 0);
    EXPECT_EQ(game.Gems().PooledCount(), 1u);
}

TEST(MiningLoopTests, ACollectorResetWhileCarryingReturnsItsGemToThePool) {
    GameFixture game(FuelUnderTheShaft());
    game.MarkRock({0, -2});
    auto collector = game.WorkerAt<Characters::CollectorCharacter>(1);
    ASSERT_TRUE(game.StepUntil([&] { return collector->CurrentGem()->Value() != nullptr; }, 20.0f));
    const Mine::CollectibleGemPtr gem = collector->CurrentGem()->Value();

    game.Level().DebugLevelReset();

    EXPECT_EQ(collector->CurrentGem()->Value(), nullptr);
    EXPECT_FALSE(gem->IsActive()->Value());
    EXPECT_EQ(game.Gems().PooledCount(), 1u);
    EXPECT_EQ(game.Amount("currency-3"), 0);  // the gem paid nothing
    game.StepFrames(2);
    EXPECT_EQ(game.Spawner().TotalCharacterAmount()->Value(), 2);
}

TEST(MiningLoopTests, NightfallPaysACarriedGemAtOnceAndSendsEveryWorkerHome) {
    GameFixture game(FuelUnderTheShaft());
    game.MarkRock({0, -2});
    auto miner = game.WorkerAt<Characters::MinerCharacter>(0);
    auto collector = game.WorkerAt<Characters::CollectorCharacter>(1);
    ASSERT_TRUE(game.StepUntil([&] { return collector->CurrentGem()->Value() != nullptr; }, 20.0f));
    const int fuel = game.Amount("currency-3");
    game.StartNight();
    EXPECT_EQ(game.Amount("currency-3"), fuel + 1);
    EXPECT_EQ(collector->CurrentGem()->Value(), nullptr);
    EXPECT_EQ(game.Gems().PooledCount(), 1u);
    EXPECT_EQ(miner->TargetRock()->Value(), nullptr);
    game.StepSeconds(3.0f);
    EXPECT_EQ(miner->Position(), (Vector2{0, 0}));
    EXPECT_EQ(collector->Position(), (Vector2{0, 0}));
}

// Build, produce and fight through the fixture: a paid building raises the
// worker capacity, a produced miner joins the roster, a turret shoots the
// night's monsters, and a level reset takes all of it down again.
TEST(MiningLoopTests, BuildingsWorkersAndTurretsComeAndGoWithTheLevel) {
    GameFixture game;
    game.Give("currency-1", 200);
    game.Give("currency-2", 10);
    game.Build("CharacterProduction", 0);
    EXPECT_EQ(game.Spawner().CharacterCapacity()->Value(), 4);
    game.StartProduction("Miner");
    ASSERT_TRUE(game.StepUntil([&] { return game.Spawner().TotalCharacterAmount()->Value() == 3; }, 11.0f));
    EXPECT_EQ(game.Spawner().CharacterAmounts()[0], (Characters::CharacterSpawner::RosterEntry{"Miner", 2}));

    game.BuildTurret("Sniper", 0);
    game.StartNight();
    ASSERT_GT(game.AliveMonsters(), 0);
    auto turret = game.Turrets().Get(0)->Value();
    ASSERT_TRUE(game.StepUntil([&] { return turret->AttackController()->Target() != nullptr; }, 10.0f));

    game.Level().DebugLevelReset();
    EXPECT_EQ(game.Turrets().Get(0)->Value(), nullptr);
    EXPECT_EQ(game.Buildings().GetBuilding(0)->Value(), nullptr);
    EXPECT_EQ(game.Spawner().CharacterCapacity()->Value(), 2);
    game.StepFrames(2);  // the roster comes back once the mine has regenerated
    EXPECT_EQ(game.Spawner().TotalCharacterAmount()->Value(), 2);
}

}  // namespace
}  // namespace Halvex::Cragwight::Testing
