#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/assets/AssetLoadException.h"
#include "tests/game/fixture/GameFixture.h"

namespace Halvex::Cragwight::Testing {
namespace {

using Mine::Cell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string Fixed(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

TEST(GameFixtureTests, BuildsTheSmallLevelFromItsAssets) {
    GameFixture game;

    EXPECT_EQ(game.Level().Level()->Value(), 1);
    EXPECT_EQ(game.Level().MaxLevel()->Value(), 2);
    EXPECT_EQ(game.Level().Day()->Value(), 1);  // the first day signal came at once
    EXPECT_TRUE(game.DayTime().IsDay()->Value());
    EXPECT_EQ(game.Amount("currency-1"), 60);
    EXPECT_EQ(game.Mine().ActiveRocks()->Count(), 20);
    EXPECT_THAT(std::vector<Cell>(game.Mine().WalkableNodes().begin(), game.Mine().WalkableNodes().end()),
                ElementsAre(Cell{0, 0}, Cell{0, -1}));
    EXPECT_TRUE(game.BeetleSpawner().IsWaiting());
    EXPECT_FLOAT_EQ(game.Base().HealthController()->CurrentHealth(), 30);

    game.StepSeconds(20.1f);
    EXPECT_FALSE(game.DayTime().IsDay()->Value());
    EXPECT_EQ(game.AliveMonsters(), 2);
}

TEST(GameFixtureTests, AMalformedConfigIsAClearLoadError) {
    GameFixtureSettings settings;
    settings.extraAssets.push_back({"broken/Levels",
                                    R"({"kind": "LevelCollectionConfigReactiveAsset", "Id": "Broken",
                                        "DefaultValue": {"kind": "LevelCollectionConfig",
                                                         "Levels": [{"NightWaves": [], "Mine": {
                                                             "Size": {"x": 2, "y": 2},
                                                             "PositionOffset": {"x": 0, "y": -1}}}]}})"});
    try {
        GameFixture game(settings);
        FAIL() << "no error";
    } catch (const Platform::Assets::AssetLoadException& error) {
        EXPECT_THAT(error.what(), HasSubstr("NightWaves: must hold at least one wave"));
    }
}

// The reset cascade by night, in subscriber order: the base heals (it
// subscribed when it was made), then the day-time controller starts the day
// (Day rises to 1 before anybody later runs), then the beetle leaves, the
// spawn loop restarts, the mine queues its regeneration and the marks go.
// The level currencies are at the starting inventory throughout.
TEST(GameFixtureTests, TheLevelResetCascadeByNight) {
    GameFixture game;
    game.MarkRock({0, -2});
    game.Beetle().OnSpawned(game.Mine().RockAt({1, -2}));
    game.Base().HealthController()->Damage(7);
    game.Inventory().Add<std::int32_t>("currency-1", 40, std::nullopt);
    game.Inventory().Add<std::int32_t>("currency-2", 2, std::nullopt);
    game.Inventory().Add<std::int32_t>("currency-3", 4, std::nullopt);
    game.Inventory().Add<std::int32_t>("currency-4", 7, std::nullopt);
    game.StartNight();
    ASSERT_EQ(game.Level().Day()->Value(), 1);
    ASSERT_EQ(game.AliveMonsters(), 2);

    std::vector<std::string> heard;
    auto state = [&] {
        return "day " + std::to_string(game.Level().Day()->Value()) + ", base " +
               Fixed(game.Base().HealthController()->CurrentHealth()) + ", beetle " +
               (game.Beetle().IsActive()->Value() ? "in" : "out") + ", marks " +
               std::to_string(game.Marker().DefaultMarkedRocks().Count()) + ", alive " +
               std::to_string(game.AliveMonsters()) + ", gold " + std::to_string(game.Amount("currency-1")) +
               ", fuel " + std::to_string(game.Amount("currency-3"));
    };
    auto day = game.DayTime().IsDay()->Subscribe([&](bool isDay) {
        if (isDay) heard.push_back("day starts: " + state());
    });
    auto beetle = game.Beetle().IsActive()->Subscribe([&](bool active) {
        if (!active) heard.push_back("beetle leaves: " + state());
    });
    auto marks =
        game.Marker().OnAnyMarkedStateChanged()->Subscribe([&](auto) { heard.push_back("marks change: " + state()); });
    auto reset = game.Level().OnResetLevel()->Subscribe(
        [&](int level) { heard.push_back("reset " + std::to_string(level) + " heard last: " + state()); });
    int generations = 0;
    auto generated = game.Mine().OnMineGenerated()->Subscribe([&](auto) { ++generations; });

    game.Level().DebugLevelReset();

    EXPECT_THAT(heard,
                ElementsAre("day starts: day 1, base 30.00, beetle in, marks 1, alive 0, gold 60, fuel 0",
                            "beetle leaves: day 1, base 30.00, beetle out, marks 1, alive 0, gold 60, fuel 0",
                            "marks change: day 1, base 30.00, beetle out, marks 0, alive 0, gold 60, fuel 0",
                            "reset 1 heard last: day 1, base 30.00, beetle out, marks 0, alive 0, gold 60, fuel 0"));
    EXPECT_EQ(game.Amount("currency-2"), 0);
    EXPECT_EQ(game.Amount("currency-4"), 7);  // not a level currency
    EXPECT_FLOAT_EQ(game.DayTime().PhaseProgress()->Value(), 0);
    EXPECT_TRUE(game.BeetleSpawner().IsWaiting());
    EXPECT_EQ(generations, 0);  // the regeneration waits for the action queue
    game.Step();
    EXPECT_EQ(generations, 1);
}

// By day the day-time controller publishes no new day: Day is set to 1 by
// the reset itself.
TEST(GameFixtureTests, TheLevelResetCascadeByDay) {
    GameFixture game;
    game.StepSeconds(5);
    std::vector<std::string> heard;
    auto day = game.DayTime().IsDay()->Subscribe([&](bool isDay) { heard.push_back(isDay ? "day" : "night"); });
    auto reset = game.Level().OnResetLevel()->Subscribe([&](int) {
        heard.push_back("reset: day " + std::to_string(game.Level().Day()->Value()) + ", progress " +
                        Fixed(game.DayTime().PhaseProgress()->Value()));
    });

    game.Level().DebugLevelReset();

    EXPECT_THAT(heard, ElementsAre("day", "reset: day 1, progress 0.00"));
}

// A night from the first monster to the last: two monsters in the base's
// column, 2.5 apart. One volley of the base's two guns goes through both
// (pierce 1), the nearer first, so the night's progress shows 1/2 between
// the two deaths, and the dead wave brings the day.
TEST(GameFixtureTests, TheBaseShootsANightDownWithPierce) {
    GameFixture game;
    game.Random().QueueFloats({20, 0, 22.5f, 0});  // per monster: height, then x
    std::vector<std::string> progress;
    auto watch = game.DayTime().PhaseProgress()->Subscribe([&](float value) { progress.push_back(Fixed(value)); });
    game.StartNight();
    ASSERT_EQ(game.AliveMonsters(), 2);
    EXPECT_EQ((*game.Level().ActiveMonsters())[1]->Position(), (Platform::Engine::Vector2{0, 22.5f}));

    ASSERT_TRUE(game.StepUntil([&] { return game.DayTime().IsDay()->Value(); }, 10));

    EXPECT_THAT(progress, ElementsAre("0.00", "0.50", "1.00", "0.00"));
    EXPECT_EQ(game.Projectiles().Fired(), 2);
    EXPECT_EQ(game.Projectiles().Hits(), 4);
    EXPECT_FLOAT_EQ(game.Base().HealthController()->CurrentHealth(), 30);
    EXPECT_EQ(game.Enemies().PooledCount("Fast"), 2u);
    EXPECT_EQ(game.AttackTargets().Count(), 0u);
}

// The second night: fast monsters from the side are shot with lead (every
// shot at one of them hits), the tough ones ram the base until it dies;
// game over opens once, the day stops, and continuing resets the level.
TEST(GameFixtureTests, MonstersRamTheBaseToGameOverAndContinueResets) {
    GameFixture game;
    game.StartNight();
    game.KillAllMonsters();
    game.Step();
    ASSERT_TRUE(game.DayTime().IsDay()->Value());
    ASSERT_EQ(game.Level().Day()->Value(), 2);

    // Wave 2: three fast ones (height, x), then two tough ones.
    game.Random().QueueFloats({20, 5, 30, -5, 40, 4, 8, 0, 9, 0});
    game.StartNight();
    ASSERT_EQ(game.AliveMonsters(), 5);
    std::vector<float> baseHealth;
    auto watch = game.Base().HealthController()->OnDamaged()->Subscribe(
        [&](float) { baseHealth.push_back(game.Base().HealthController()->CurrentHealth()); });

    ASSERT_TRUE(game.StepUntil([&] { return game.Level().HasLost()->Value(); }, 30));
    EXPECT_THAT(baseHealth, ElementsAre(10, -10));
    EXPECT_EQ(game.GameOverPopUp().loads, 1);

    // While lost the night stands still; the fast ones are shot or ram.
    const float progress = game.DayTime().PhaseProgress()->Value();
    game.StepSeconds(20);
    EXPECT_FALSE(game.DayTime().IsDay()->Value());
    EXPECT_FLOAT_EQ(game.DayTime().PhaseProgress()->Value(), progress);
    EXPECT_EQ(game.GameOverPopUp().loads, 1);
    EXPECT_GT(game.Projectiles().Hits(), 0);

    game.Level().OnContinueGameOverClicked();
    EXPECT_EQ(game.GameOverPopUp().unloads, 1);
    EXPECT_FALSE(game.Level().HasLost()->Value());
    EXPECT_TRUE(game.DayTime().IsDay()->Value());
    EXPECT_EQ(game.AliveMonsters(), 0);
    EXPECT_EQ(game.Level().Day()->Value(), 1);
    EXPECT_FLOAT_EQ(game.Base().HealthController()->CurrentHealth(), 30);
    EXPECT_EQ(game.Level().Level()->Value(), 1);
}

// Same seed, same inputs: two runs of ten simulated minutes end in the same
// state.
TEST(GameFixtureTests, TwoRunsOfTheSameSeedAndInputsEndAlike) {
    auto run = [](std::uint64_t seed) {
        GameFixtureSettings settings;
        settings.seed = seed;
        GameFixture game(settings);
        for (int second = 0; second < 600; ++second) {
            game.StepFrames(60);
            if (game.Level().HasLost()->Value()) game.Level().OnContinueGameOverClicked();
            if (second % 37 == 0 && !game.Mine().AttackableRocks().Empty()) {
                const Mine::RockPtr rock = *game.Mine().AttackableRocks().begin();
                game.MarkRock(rock->Position());
                game.BreakRock(rock->Position());
            }
        }
        return game.Digest();
    };
    const std::uint64_t first = run(11);
    EXPECT_EQ(run(11), first);
    EXPECT_NE(run(12), first);
}

}  // namespace
}  // namespace Halvex::Cragwight::Testing
