#include <gtest/gtest.h>

#include <cstdint>

#include "tests/game/fixture/GameFixture.h"

namespace Halvex::Cragwight::Testing {
namespace {

// Ten simulated minutes at 60 frames a second with a fixed script of player
// actions: marks every few seconds, buildings, workers, a turret, upgrades,
// level-ups when affordable and a continue after every game over.
std::uint64_t PlayTenMinutes(std::uint64_t seed) {
    GameFixtureSettings settings;
    settings.seed = seed;
    GameFixture game(settings);
    constexpr int Frames = 60 * 60 * 10;
    for (int frame = 0; frame < Frames; ++frame) {
        if (frame % 180 == 0) game.MarkAllAttackable();
        if (frame == 300) game.Build("Currency1Production", 0);
        if (frame == 600) {
            game.Give("currency-1", 100);
            game.Build("CharacterProduction", 1);
            game.BuildTurret("MachineGun", 0);
        }
        if (frame % 600 == 0 && game.Spawner().CanSpawnCharacter()->Value() &&
            game.Spawner().CurrentlyProducing()->Value().empty()) {
            game.Give("currency-1", 25);
            game.StartProduction(frame % 1200 == 0 ? "Miner" : "Collector");
        }
        if (frame % 900 == 0) game.IncomeUpgrade().TryUpgrade();
        if (game.Level().CanLevelUp()->Value()) game.Level().TryLevelUp();
        if (game.Level().HasLost()->Value()) game.Level().OnContinueGameOverClicked();
        game.Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(game.Log().Messages(Platform::Engine::LogLevel::Error).empty());
    EXPECT_GT(game.IncomeUpgrade().CurrentLevel()->Value(), 0);
    return game.Digest();
}

TEST(DeterminismTests, TheSameSeedAndInputsEndTenMinutesInTheSameState) {
    const std::uint64_t first = PlayTenMinutes(7);
    EXPECT_EQ(PlayTenMinutes(7), first);
    EXPECT_NE(PlayTenMinutes(8), first);
}

}  // namespace
}  // namespace Halvex::Cragwight::Testing
