#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/mine/MineTestHarness.h"

namespace Halvex::Cragwight::Mine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// The draws come from the scripted source: one count per occurrence, then
// one shuffle key per rock in buffer order; the rocks are laid out in key
// order, row by row from the top-left cell.
TEST(MineControllerTests, GeneratesFromTheDrawsRowByRowFromTheTopLeft) {
    MineConfig mine;
    mine.Size = {3, 2};
    mine.PositionOffset = {-1, -1};
    mine.RockOccurences.push_back({nullptr, {1, 3}});
    mine.RockOccurences.push_back({nullptr, {0, 2}});
    MineTestHarness harness(mine);
    harness.Mine().RockOccurences[0].RockConfig = harness.fuel;
    harness.Mine().RockOccurences[1].RockConfig = harness.stone;
    harness.random->QueueInts({2, 1});  // buffer: fuel, fuel, stone, then three neutral rocks
    harness.random->QueueFloats({0.5f, 0.1f, 0.9f, 0.3f, 0.1f, 0.7f});

    harness.mineController->Initialize();

    std::vector<std::string> draws;
    for (const auto& draw : harness.random->Journal()) draws.push_back(draw.ToString());
    EXPECT_THAT(draws, ElementsAre("int [1, 3) -> 2", "int [0, 2) -> 1", "float [0.000000, 1.000000] -> 0.500000",
                                   "float [0.000000, 1.000000] -> 0.100000", "float [0.000000, 1.000000] -> 0.900000",
                                   "float [0.000000, 1.000000] -> 0.300000", "float [0.000000, 1.000000] -> 0.100000",
                                   "float [0.000000, 1.000000] -> 0.700000"));
    // Key order: rock 1 (0.1), 4 (0.1, after 1), 3, 0, 5, 2.
    auto kind = [&](Cell cell) {
        const RockConfig* config = harness.At(cell)->Config().get();
        if (config == harness.fuel->Value().get()) return std::string("fuel");
        if (config == harness.stone->Value().get()) return std::string("stone");
        return std::string("neutral");
    };
    EXPECT_EQ(kind({-1, -1}), "fuel");
    EXPECT_EQ(kind({0, -1}), "neutral");
    EXPECT_EQ(kind({1, -1}), "neutral");
    EXPECT_EQ(kind({-1, -2}), "fuel");
    EXPECT_EQ(kind({0, -2}), "neutral");
    EXPECT_EQ(kind({1, -2}), "stone");
    EXPECT_EQ(harness.mineController->ActiveRocks()->Count(), 6);
}

// Offset (-2, -3), size (5, 4), 20 rocks: x -2..2, y -3..-6; the shaft is
// (0, 0) to (0, -2); only (0, -3) can be dug; visibility reaches two rocks
// deep from the shaft's bottom.
TEST(MineControllerTests, OpensTheShaftDownToTheTopRowAndSeesTwoRocksDeep) {
    MineTestHarness harness(MineTestHarness::Layout({5, 4}, {-2, -3}, {}));
    harness.KeepBufferOrder(20);
    harness.mineController->Initialize();

    for (int x = -2; x <= 2; ++x) {
        for (int y = -3; y >= -6; --y) EXPECT_NE(harness.At({x, y}), nullptr) << x << ", " << y;
    }
    EXPECT_EQ(harness.mineController->ActiveRocks()->Count(), 20);
    EXPECT_THAT(harness.Cells(harness.mineController->WalkableNodes()),
                ElementsAre(Cell{0, 0}, Cell{0, -1}, Cell{0, -2}));
    ASSERT_EQ(harness.mineController->AttackableRocks().Count(), 1u);
    EXPECT_EQ((*harness.mineController->AttackableRocks().begin())->Position(), (Cell{0, -3}));
    EXPECT_THAT(harness.Cells(harness.mineController->VisibleNodes()),
                UnorderedElementsAre(Cell{0, 0}, Cell{0, -1}, Cell{0, -2}, Cell{0, -3}, Cell{0, -4}, Cell{-1, -3},
                                     Cell{1, -3}));
}

TEST(MineControllerTests, TopsUpWithNeutralRocksAndLaysSurplusRocksInExtraRows) {
    {
        MineTestHarness topUp(MineTestHarness::Layout({2, 2}, {0, -1}, {}));
        topUp.KeepBufferOrder(4);
        topUp.Mine().RockOccurences.push_back({topUp.stone, {1, 2}});
        topUp.mineController->Initialize();
        EXPECT_EQ(topUp.mineController->ActiveRocks()->Count(), 4);
        EXPECT_EQ(topUp.At({0, -1})->Config(), topUp.stone->Value());
    }
    MineTestHarness surplus(MineTestHarness::Layout({2, 1}, {0, -1}, {}));
    surplus.Mine().RockOccurences.push_back({surplus.stone, {5, 6}});
    surplus.KeepBufferOrder(5);
    surplus.mineController->Initialize();
    EXPECT_EQ(surplus.mineController->ActiveRocks()->Count(), 5);
    EXPECT_NE(surplus.At({0, -3}), nullptr);  // rows below the configured one
    EXPECT_EQ(surplus.At({1, -3}), nullptr);
}

// A rock that dies next to a walkable cell opens its cell, its rock
// neighbours become diggable and it drops its gem; one without a walkable
// neighbour leaves a cell that is neither rock nor walkable; a rock without a
// gem drops nothing.
TEST(MineControllerTests, RockDeathsOpenCellsAndDropGems) {
    MineTestHarness harness(MineTestHarness::Layout({3, 3}, {-1, -1}, {}));
    harness.Mine().RockOccurences.push_back({harness.fuel, {1, 2}});
    harness.KeepBufferOrder(9);
    harness.random->ClearJournal();
    harness.mineController->Initialize();
    // Buffer order: fuel at (-1, -1), neutral elsewhere.
    std::vector<Cell> destroyed;
    auto watch = harness.mineController->OnRockDestroyed()->Subscribe(
        [&](const RockPtr& rock) { destroyed.push_back(rock->Position()); });

    harness.Kill({0, -1});  // below the surface cell
    EXPECT_TRUE(harness.mineController->WalkableNodes().Contains({0, -1}));
    EXPECT_EQ(harness.mineController->ActiveCollectibleGems()->Count(), 0);
    std::vector<Cell> attackable;
    for (const RockPtr& rock : harness.mineController->AttackableRocks()) attackable.push_back(rock->Position());
    EXPECT_THAT(attackable, UnorderedElementsAre(Cell{0, -2}, Cell{-1, -1}, Cell{1, -1}));

    harness.Kill({-1, -1});  // the fuel rock, next to the opened cell
    ASSERT_EQ(harness.mineController->ActiveCollectibleGems()->Count(), 1);
    const CollectibleGemPtr gem = (*harness.mineController->ActiveCollectibleGems())[0];
    EXPECT_EQ(gem->Position(), (Cell{-1, -1}));
    EXPECT_EQ(gem->Config()->Id, "currency-3");

    harness.Kill({1, -3});  // buried: no walkable neighbour
    EXPECT_FALSE(harness.mineController->WalkableNodes().Contains({1, -3}));
    EXPECT_FALSE(harness.mineController->ActiveRocks()->ContainsKey({1, -3}));
    EXPECT_THAT(destroyed, ElementsAre(Cell{0, -1}, Cell{-1, -1}, Cell{1, -3}));

    // A gem leaves the mine's list when it is picked up.
    gem->Collect();
    EXPECT_EQ(harness.mineController->ActiveCollectibleGems()->Count(), 0);
}

// A rock taken from the pool for a new mine starts clean: a miner's flag of
// the old mine does not follow it.
TEST(MineControllerTests, ARockTakenFromThePoolIsNotBeingMined) {
    MineTestHarness harness(MineTestHarness::Layout({1, 1}, {0, -1}, {}));
    harness.KeepBufferOrder(1);
    harness.mineController->Initialize();
    RockPtr rock = harness.At({0, -1});
    rock->SetBeingMined(true);

    harness.KeepBufferOrder(1);
    harness.mineController->Generate(harness.Mine());

    EXPECT_EQ(harness.At({0, -1}), rock);  // the same pooled model
    EXPECT_FALSE(rock->IsBeingMined()->Value());
    EXPECT_EQ(harness.rockFactory->MadeCount(), 1u);
}

// Every reset regenerates through the action queue at the mine's priority,
// after the frame's late update: until then the old grid stays.
TEST(MineControllerTests, ALevelResetRegeneratesAfterTheFramesLateUpdate) {
    MineTestHarness harness(MineTestHarness::Layout({2, 2}, {0, -1}, {}));
    harness.mineController->Initialize();
    harness.Kill({0, -1});
    int generations = 0;
    auto watch = harness.mineController->OnMineGenerated()->Subscribe([&](auto) { ++generations; });

    harness.levelController->Reset();
    EXPECT_FALSE(harness.mineController->ActiveRocks()->ContainsKey({0, -1}));
    EXPECT_EQ(generations, 0);

    harness.engine.Step(1.0f / 60);
    EXPECT_EQ(generations, 1);
    EXPECT_TRUE(harness.mineController->ActiveRocks()->ContainsKey({0, -1}));
}

}  // namespace
}  // namespace Halvex::Cragwight::Mine::Testing
