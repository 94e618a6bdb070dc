/*
 * Exercises the level controller on the shared harness: which level and config a saved number
 * selects, which wave a night spawns, how monsters are placed and removed, and what a level-up, a
 * reset or a lost base changes. Most tests build a harness, call Initialize to begin the first
 * day, and then force nights and resets through debug calls instead of letting time run. Queued
 * random values, scene load counts and the inventory make the results and their order visible.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/ILevelControllerExtensions.h"
#include "tests/game/levels/LevelTestHarness.h"

namespace Halvex::Cragwight::Levels::Testing {
namespace {

using ::testing::ElementsAre;

// One entry for each level config, by index: {1, 2, 3} gives a highest level of 2. A run starts at
// level 1 or above, so entry 0 is not the config of any level played here.
LevelTestHarness::Settings Waves(std::vector<int> wavesPerLevel) {
    LevelTestHarness::Settings settings;
    settings.wavesPerLevel = std::move(wavesPerLevel);
    return settings;
}

TEST(LevelControllerTests, TheSavedLevelStartsTheRunAndTheLastConfigServesLevelsBeyondIt) {
    struct Case {
        int saved;
        int level;
    };
    // Saved values of 0 and -3 are raised to 1. A saved 7 stays 7 as the level number but uses
    // Levels[2], the last config.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{7, 7}, Case{-3, 1}}) {
        LevelTestHarness::Settings settings = Waves({1, 2, 3});
        settings.savedLevel = c.saved;
        LevelTestHarness harness(settings);
        EXPECT_EQ(harness.level->Level()->Value(), c.level) << "saved " << c.saved;
        EXPECT_EQ(harness.level->MaxLevel()->Value(), 2);
        const LevelConfig& current = ILevelControllerExtensions::GetCurrentLevelConfig(*harness.level);
        // Compares addresses, so the controller has to return the config's own entry and not an
        // equal copy.
        EXPECT_EQ(&current, &harness.config->Levels[std::min(c.level, 2)]) << "saved " << c.saved;
    }
}

TEST(LevelControllerTests, ADamagedSavedLevelIsLogged) {
    LevelTestHarness::Settings settings;
    settings.savedLevel = -3;
    LevelTestHarness harness(settings);
    // The warning is written while the harness is being built; no Initialize call is needed.
    EXPECT_TRUE(harness.log->Contains(Platform::Engine::LogLevel::Warning,
                                      "The saved level -3 is out of range; starting at 1"));
}

// Waves [w0, w1, w2]: the first day raises Day to 1, so the first night
// spawns w1, then w2, and w2 every night after; resets by night and by day
// both bring the next night back to w1.
TEST(LevelControllerTests, NightsSpawnTheWaveOfTheDayCounterAndTheLastWaveRepeats) {
    LevelTestHarness harness;
    harness.Initialize();
    EXPECT_EQ(harness.level->Day()->Value(), 1);

    std::vector<int> spawned;
    // Plays one whole night and notes the size of its wave. The count has to be taken before
    // KillAll empties the list.
    auto night = [&] {
        harness.dayTime->DebugStartNight();
        spawned.push_back(harness.Alive());
        harness.KillAll();
        harness.dayTime->Tick(0.1f);  // the dead wave ends the night
    };
    night();
    night();
    night();
    // This night is cut short by the reset and not noted, which is why six nights give five
    // entries.
    harness.dayTime->DebugStartNight();
    harness.level->DebugLevelReset();  // by night
    night();
    harness.level->DebugLevelReset();  // by day
    night();

    // Two monsters mean w1 and three mean w2: 2, 3, 3 for the first run of nights, then w1 again
    // after each reset.
    EXPECT_THAT(spawned, ElementsAre(2, 3, 3, 2, 2));
}

TEST(LevelControllerTests, ASingleWaveSpawnsEveryNightAlsoAfterAResetByDay) {
    LevelTestHarness harness(Waves({1, 1}));
    harness.Initialize();
    EXPECT_EQ(harness.level->Day()->Value(), 0);
    harness.level->DebugLevelReset();
    // The counter is now one past the only wave, which has index 0, yet the night below must still
    // spawn that wave.
    EXPECT_EQ(harness.level->Day()->Value(), 1);

    harness.dayTime->DebugStartNight();
    EXPECT_EQ(harness.Alive(), 1);
}

// Per monster, in spawn order: the height first (speed x the arrival range),
// then x.
TEST(LevelControllerTests, EachMonsterDrawsItsHeightThenItsX) {
    LevelTestHarness harness;
    harness.Initialize();
    // Read in pairs, these give (-3, 20) and (6.5, 32). Any other order of draws would put the
    // same numbers in different places and fail the position checks.
    harness.random->QueueFloats({20, -3, 32, 6.5f});
    harness.dayTime->DebugStartNight();

    const auto& journal = harness.random->Journal();
    // Two monsters with two draws each; the journal also holds the bounds asked for in each draw.
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[0].floatMin, 16);  // speed 2 x 8 s
    EXPECT_EQ(journal[0].floatMax, 32);  // speed 2 x 16 s
    EXPECT_EQ(journal[1].floatMin, -7);
    EXPECT_EQ(journal[1].floatMax, 7);
    auto monsters = harness.level->ActiveMonsters();
    EXPECT_EQ((*monsters)[0]->Position(), (Vector2{-3, 20}));
    EXPECT_EQ((*monsters)[1]->Position(), (Vector2{6.5f, 32}));
}

TEST(LevelControllerTests, AMonsterThatDiesTwiceIsRemovedAndPooledOnce) {
    LevelTestHarness harness;
    harness.Initialize();
    harness.dayTime->DebugStartNight();
    // The test keeps its own pointer, because the first fatal hit takes the monster out of the
    // list.
    Enemies::EnemyPtr monster = (*harness.level->ActiveMonsters())[0];
    int removals = 0;
    auto watch = harness.level->ActiveMonsters()->ObserveRemove()->Subscribe([&](const auto&) { ++removals; });

    monster->HealthController()->Damage(10);
    // Hits a monster that is already dead. If this counted as a second death, the same object
    // would enter the pool twice and could later be handed out as two monsters.
    monster->HealthController()->Damage(10);

    EXPECT_EQ(removals, 1);
    EXPECT_EQ(harness.Alive(), 1);
    EXPECT_EQ(harness.enemyFactory->PooledCount("A"), 1u);
    EXPECT_FALSE(harness.attackTargets->Contains(monster));
}

// The reset's own order: currencies and the starting inventory, the wave
// killed, Day, HasLost, then OnResetLevel with the new level, which the
// day-time controller (subscribed first) answers with a new day.
TEST(LevelControllerTests, PayingTheLevelUpAtNightKillsTheWaveAndStartsANewDay) {
    LevelTestHarness harness;
    harness.Initialize();
    harness.inventory->Add<std::int32_t>("currency-3", 5, std::nullopt);
    harness.inventory->Add<std::int32_t>("currency-4", 7, std::nullopt);
    harness.dayTime->DebugStartNight();
    ASSERT_EQ(harness.Alive(), 2);
    std::vector<std::string> seen;
    // Writes down the state at the moment the event fires, which shows what the reset has finished
    // by then; checks made after the call could not tell the order.
    auto watch = harness.level->OnResetLevel()->Subscribe([&](int level) {
        seen.push_back("reset " + std::to_string(level) + ": alive " + std::to_string(harness.Alive()) + ", day " +
                       std::to_string(harness.level->Day()->Value()) + ", fuel " +
                       std::to_string(harness.Amount("currency-3")) + ", gold " +
                       std::to_string(harness.Amount("currency-1")));
    });

    EXPECT_TRUE(harness.level->TryLevelUp());

    // The wave is gone, the fuel is cleared and the 60 gold of the starting inventory is granted,
    // all before observers hear of level 2.
    EXPECT_THAT(seen, ElementsAre("reset 2: alive 0, day 1, fuel 0, gold 60"));
    EXPECT_EQ(harness.enemyFactory->PooledCount("A"), 2u);
    EXPECT_TRUE(harness.dayTime->IsDay()->Value());
    EXPECT_EQ(harness.Amount("currency-4"), 7);  // not a level currency
    EXPECT_FALSE(harness.level->TryLevelUp());   // no fuel left
    EXPECT_EQ(harness.level->Level()->Value(), 2);
}

TEST(LevelControllerTests, CanLevelUpFollowsOnlyTheFuelAmount) {
    LevelTestHarness::Settings settings;
    auto harness = std::make_unique<LevelTestHarness>(settings);
    // A cost of fuel and gold: gold changes alone are not looked at.
    for (LevelConfig& level : const_cast<LevelCollectionConfig&>(*harness->config).Levels) {
        // Written into the harness's own config before Initialize, so the first evaluation already
        // uses this cost.
        level.Mine.LevelUpCost = Halvex::Inventory::SerializableInventoryItemCollection(
            {}, {{"currency-3", 2}, {"currency-1", 100}}, {}, {});
    }
    harness->Initialize();
    harness->inventory->Add<std::int32_t>("currency-3", 2, std::nullopt);
    // The fuel suffices, but the gold is only the 60 of the starting inventory against a cost of
    // 100.
    EXPECT_FALSE(harness->level->CanLevelUp()->Value());

    // Gold is now 160, so the whole cost could be paid, but only a change in fuel makes the
    // controller look again.
    harness->inventory->Add<std::int32_t>("currency-1", 100, std::nullopt);
    EXPECT_FALSE(harness->level->CanLevelUp()->Value());  // not re-evaluated yet

    // This third fuel is not needed for the cost; its arrival triggers the evaluation that finds
    // both amounts sufficient.
    harness->inventory->Add<std::int32_t>("currency-3", 1, std::nullopt);
    EXPECT_TRUE(harness->level->CanLevelUp()->Value());
}

TEST(LevelControllerTests, TheBaseDyingTwiceOpensGameOverOnceAndContinueResetsTheSameLevel) {
    LevelTestHarness harness;
    harness.Initialize();
    // EXPECT_THROW checks only the type, so the inner handler compares the message and then
    // rethrows for the outer check.
    EXPECT_THROW(
        {
            try {
                harness.level->OnContinueGameOverClicked();
            } catch (const Platform::Runtime::InvalidOperationException& error) {
                EXPECT_STREQ(error.what(), "Cannot continue game over when game is not over");
                throw;
            }
        },
        Platform::Runtime::InvalidOperationException);

    harness.base->health->Damage(100);
    // Strikes a base that has already fallen; the game-over scene must not load a second time.
    harness.base->health->Damage(10);
    EXPECT_TRUE(harness.level->HasLost()->Value());
    EXPECT_EQ(harness.gameOver->loads, 1);

    // While lost the day does not advance.
    harness.dayTime->Tick(100);
    EXPECT_TRUE(harness.dayTime->IsDay()->Value());
    EXPECT_FLOAT_EQ(harness.dayTime->PhaseProgress()->Value(), 0);

    harness.level->OnContinueGameOverClicked();
    EXPECT_EQ(harness.gameOver->unloads, 1);
    EXPECT_FALSE(harness.level->HasLost()->Value());
    EXPECT_EQ(harness.level->Level()->Value(), 1);
}

TEST(LevelControllerTests, InitializeResetsTheLevelCurrenciesBeforeGrantingTheStartingInventory) {
    LevelTestHarness harness;
    // The amounts are set before Initialize to reveal the order of its steps. Gold must end at 60:
    // 560 would mean that the old 500 was not cleared, and 0 that the grant came before the reset.
    harness.inventory->Add<std::int32_t>("currency-1", 500, std::nullopt);
    harness.inventory->Add<std::int32_t>("currency-2", 3, std::nullopt);
    harness.inventory->Add<std::int32_t>("currency-3", 4, std::nullopt);
    harness.inventory->Add<std::int32_t>("hard-currency", 9, std::nullopt);

    harness.Initialize();

    EXPECT_EQ(harness.Amount("currency-1"), 60);
    EXPECT_EQ(harness.Amount("currency-2"), 0);
    EXPECT_EQ(harness.Amount("currency-3"), 0);
    // Not a level currency, so the reset leaves it alone.
    EXPECT_EQ(harness.Amount("hard-currency"), 9);
}

}  // namespace
}  // namespace Halvex::Cragwight::Levels::Testing
