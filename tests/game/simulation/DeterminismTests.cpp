#include <gtest/gtest.h>

#include <string>

#include "tests/game/fixture/GameFixture.h"

namespace Halvex::Cragwight::Testing {
namespace {

// Ten simulated minutes at 60 frames a second with a fixed script of player
// actions: marks every few seconds, buildings, workers, turrets, upgrades,
// level-ups when affordable and a continue after every game over.
std::string PlayTenMinutes(std::uint64_t seed) {
    GameFixture game(GameFixture::Settings{.seed = seed});
    constexpr int Frames = 60 * 60 * 10;
    for (int frame = 0; frame < Frames; ++frame) {
        if (frame % 180 == 0) game.MarkAllAttackable();
        if (frame == 300) game.Build("Currency1Production", 0);
        if (frame == 600) {
            game.Give("currency-1", 100);
            game.Build("CharacterProduction", 1);
            game.BuildTurret("MachineGun", 0);
        }
        if (frame % 600 == 0 && game.spawner->CanSpawnCharacter()->Value() &&
            game.spawner->CurrentlyProducing()->Value().empty()) {
            game.Give("currency-1", 25);
            game.StartProduction(frame % 1200 == 0 ? "Miner" : "Collector");
        }
        if (frame % 900 == 0) game.incomeUpgrade->TryUpgrade();
        if (game.level->CanLevelUp()->Value()) game.level->TryLevelUp();
        if (game.level->HasLost()->Value()) game.level->OnContinueGameOverClicked();
        game.Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(game.log->Messages(Platform::Engine::LogLevel::Error).empty());
    return game.DescribeState();
}

TEST(DeterminismTests, TheSameSeedAndInputsEndTenMinutesInTheSameState) {
    const std::string first = PlayTenMinutes(7);
    const std::string second = PlayTenMinutes(7);
    EXPECT_EQ(first, second);
    // The run did something worth comparing.
    EXPECT_NE(first.find("workers"), std::string::npos);
    EXPECT_NE(PlayTenMinutes(8), first);
}

}  // namespace
}  // namespace Halvex::Cragwight::Testing
