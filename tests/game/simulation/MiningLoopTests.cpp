#include <gtest/gtest.h>

#include <vector>

#include "tests/game/fixture/GameFixture.h"

namespace Halvex::Cragwight::Testing {
namespace {

using Mine::Cell;

// Level 1's mine laid out in buffer order: the beetle's first wait draws
// first, then the four occurrence counts (8 fuel, 6 gem, 5 gold, 6 stone
// rocks), then 70 equal shuffle keys. The top row (y = -2, x = -3..3) is fuel
// rock, so the rock under the shaft at (0, -2) drops a fuel gem.
GameFixture::Settings FuelUnderTheShaft() {
    GameFixture::Settings settings;
    settings.scriptedRandom = true;
    settings.floats.push_back(40);  // the beetle waits 40 s
    settings.floats.insert(settings.floats.end(), 70, 0.0f);
    settings.ints = {8, 6, 5, 6};
    return settings;
}

TEST(MiningLoopTests, AMarkedRockIsReachedDugOneHitATickAndItsGemCarriedHome) {
    GameFixture game(FuelUnderTheShaft());
    const Cell target{0, -2};
    Mine::RockPtr rock = game.mine->RockAt(target);
    ASSERT_NE(rock, nullptr);
    ASSERT_TRUE(game.mine->AttackableRocks().Contains(rock));
    ASSERT_NE(rock->Config()->CollectibleGemConfig, nullptr);

    int hitsThisFrame = 0;
    int hits = 0;
    auto watch = rock->Health()->OnDamaged()->Subscribe([&](float) {
        ++hitsThisFrame;
        ++hits;
    });
    game.Mark(target);

    const auto& workers = game.spawner->AllActiveCharacters();
    auto miner = std::dynamic_pointer_cast<Characters::MinerCharacter>(workers[0]);
    auto collector = std::dynamic_pointer_cast<Characters::CollectorCharacter>(workers[1]);
    ASSERT_NE(miner, nullptr);
    ASSERT_NE(collector, nullptr);

    bool broke = false;
    for (int frame = 0; frame < 60 * 10 && !broke; ++frame) {
        hitsThisFrame = 0;
        game.Step();
        EXPECT_LE(hitsThisFrame, 1) << "frame " << frame;
        // The miner only ever stands on walkable cells on its way.
        const Cell standing = Characters::Character::CellOf(miner->Position());
        EXPECT_TRUE(game.mine->WalkableNodes().Contains(standing)) << standing.ToString();
        broke = !rock->IsActive()->Value();
    }
    ASSERT_TRUE(broke);
    EXPECT_EQ(hits, 5);                                                // 5 health, 1 damage a hit
    EXPECT_EQ(miner->Position(), (Platform::Engine::Vector2{0, -1}));  // the cell before the rock

    // The rock's cell is walkable now and holds its fuel gem.
    EXPECT_TRUE(game.mine->WalkableNodes().Contains(target));
    ASSERT_EQ(game.mine->ActiveCollectibleGems()->Count(), 1);
    EXPECT_EQ((*game.mine->ActiveCollectibleGems())[0]->Config()->Id, "currency-3");

    const int fuelBefore = game.Amount("currency-3");
    bool carried = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            carried = carried || collector->CurrentGem()->Value() != nullptr;
            return game.Amount("currency-3") > fuelBefore;
        },
        10.0f));
    EXPECT_TRUE(carried);
    EXPECT_EQ(game.Amount("currency-3"), fuelBefore + 1);
    EXPECT_EQ(collector->CurrentGem()->Value(), nullptr);
    // Delivered within 0.05 of the surface cell.
    EXPECT_LE(Platform::Engine::Vector2::Distance(collector->Position(), {0, 0}), 0.05f);
    EXPECT_EQ(game.mine->ActiveCollectibleGems()->Count(), 0);
    EXPECT_EQ(game.gemFactory->PooledCount(), 1u);
}

TEST(MiningLoopTests, ACollectorResetWhileCarryingReturnsItsGemToThePool) {
    GameFixture game(FuelUnderTheShaft());
    game.Mark({0, -2});
    auto collector = std::dynamic_pointer_cast<Characters::CollectorCharacter>(game.spawner->AllActiveCharacters()[1]);
    ASSERT_TRUE(game.RunUntil([&] { return collector->CurrentGem()->Value() != nullptr; }, 20.0f));
    const Mine::CollectibleGemPtr gem = collector->CurrentGem()->Value();

    game.level->DebugLevelReset();

    EXPECT_EQ(collector->CurrentGem()->Value(), nullptr);
    EXPECT_FALSE(gem->IsActive()->Value());
    EXPECT_EQ(game.gemFactory->PooledCount(), 1u);
    EXPECT_EQ(game.Amount("currency-3"), 0);  // the reset took the level's fuel; the gem paid nothing
    game.Run(0.1f);
    EXPECT_EQ(game.spawner->TotalCharacterAmount()->Value(), 2);
}

TEST(MiningLoopTests, NightfallPaysACarriedGemAtOnceAndSendsEveryWorkerHome) {
    GameFixture game(FuelUnderTheShaft());
    game.Mark({0, -2});
    auto miner = std::dynamic_pointer_cast<Characters::MinerCharacter>(game.spawner->AllActiveCharacters()[0]);
    auto collector = std::dynamic_pointer_cast<Characters::CollectorCharacter>(game.spawner->AllActiveCharacters()[1]);
    ASSERT_TRUE(game.RunUntil([&] { return collector->CurrentGem()->Value() != nullptr; }, 20.0f));
    const int fuel = game.Amount("currency-3");
    game.StartNight();
    EXPECT_EQ(game.Amount("currency-3"), fuel + 1);
    EXPECT_EQ(collector->CurrentGem()->Value(), nullptr);
    EXPECT_EQ(game.gemFactory->PooledCount(), 1u);
    EXPECT_EQ(miner->TargetRock()->Value(), nullptr);
    game.Run(3.0f);
    EXPECT_EQ(miner->Position(), (Platform::Engine::Vector2{0, 0}));
    EXPECT_EQ(collector->Position(), (Platform::Engine::Vector2{0, 0}));
}

}  // namespace
}  // namespace Halvex::Cragwight::Testing
