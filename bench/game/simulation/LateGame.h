#pragma once

// The late game the frame benchmarks start from: level 3 of the default
// content (an 11 x 16 mine, waves of 8, 13 and then 18 monsters), twenty
// workers, six turrets, three nights played.

#include <memory>
#include <string>
#include <utility>

#include "tests/game/fixture/GameFixture.h"

namespace Halvex::Cragwight::Benchmarks {

using Testing::GameFixture;
using Testing::GameFixtureSettings;

// The late game in place of the fixture's small levels: the default content's
// third level (an 11 x 16 mine of 176 rocks; waves of 8, 13 and then 18
// monsters), as levels 0 and 1 of the collection.
inline constexpr const char* LateGameLevels = R"({
  "kind": "LevelCollectionConfigReactiveAsset", "Id": "", "UseDefaultValue": true,
  "DefaultValue": {"kind": "LevelCollectionConfig", "Levels": [LEVEL, LEVEL]}})";
inline constexpr const char* LateGameLevel = R"({
  "NightWaves": [WAVE(6, 2), WAVE(6, 2), WAVE(9, 4), WAVE(12, 6)],
  "Mine": {"RockOccurences": [
      {"RockConfig": {"ref": "rocks/FuelRock"}, "CountRange": {"x": 16, "y": 20}},
      {"RockConfig": {"ref": "rocks/GoldRock"}, "CountRange": {"x": 24, "y": 32}},
      {"RockConfig": {"ref": "rocks/Stone"}, "CountRange": {"x": 30, "y": 40}}],
    "Size": {"x": 11, "y": 16}, "PositionOffset": {"x": -5, "y": -2},
    "LevelUpCost": {"intItems": [{"Id": "currency-3", "Amount": 15}]}}})";

inline std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

inline std::string Wave(int fast, int big) {
    return R"({"EnemySpawns": [{"Enemy": {"ref": "enemies/Fast"}, "SpawnCount": )" + std::to_string(fast) +
           R"(}, {"Enemy": {"ref": "enemies/Big"}, "SpawnCount": )" + std::to_string(big) +
           R"(}], "ArrivalTimeRange": {"x": 5, "y": 12}, "SpawnXRange": {"x": -7, "y": 7}})";
}

inline std::string LateGameLevelsText() {
    std::string level = LateGameLevel;
    for (auto [fast, big] : {std::pair{6, 2}, std::pair{9, 4}, std::pair{12, 6}}) {
        level = Replace(level, "WAVE(" + std::to_string(fast) + ", " + std::to_string(big) + ")", Wave(fast, big));
    }
    return Replace(LateGameLevels, "LEVEL", level);
}

inline constexpr float Frame = 1.0f / 60.0f;
inline constexpr int TimedFrames = 120;

enum class Phase { BeforeNightfall, Night, BusyDayWithWave };

inline std::unique_ptr<GameFixture> LateGame(Phase phase) {
    GameFixtureSettings settings;
    settings.seed = 3;
    settings.extraAssets.push_back({"late/Levels", LateGameLevelsText()});
    settings.leaveOut.push_back("levels/Levels");
    auto game = std::make_unique<GameFixture>(settings);
    game->Give("currency-1", 100000);
    game->Give("currency-2", 1000);
    for (int slot = 0; slot < 9; ++slot) game->Build("CharacterProduction", slot);  // capacity 20
    const char* turrets[] = {"MachineGun", "Sniper", "FlameThrower", "MachineGun", "Sniper", "FlameThrower"};
    for (int slot = 0; slot < 6; ++slot) game->BuildTurret(turrets[slot], slot);

    // Twenty workers, produced one by one while the first ones dig.
    bool miner = true;
    for (int frame = 0; game->Spawner().TotalCharacterAmount()->Value() < 20 && frame < 60 * 55; ++frame) {
        if (frame % 30 == 0) game->MarkAllAttackable();
        if (game->Spawner().CurrentlyProducing()->Value().empty() && game->Spawner().CanSpawnCharacter()->Value()) {
            game->StartProduction(miner ? "Miner" : "Collector");
            miner = !miner;
        }
        game->Step(Frame);
    }
    game->MarkAllAttackable();

    // Day 1 spawns 8 monsters, day 2 13, day 3 and after 18.
    while (game->Level().Day()->Value() < 3) {
        game->StartNight();
        game->KillAllMonsters();
        game->Step(Frame);
    }
    if (phase == Phase::BeforeNightfall) return game;
    game->StartNight();
    if (phase == Phase::BusyDayWithWave) {
        game->StartDay();
        game->MarkAllAttackable();
    }
    // Pools and buffers reach their working size.
    for (int frame = 0; frame < 10; ++frame) game->Step(Frame);
    return game;
}

}  // namespace Halvex::Cragwight::Benchmarks
