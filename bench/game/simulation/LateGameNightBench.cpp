// One frame of the whole simulation late in the game: level 3's 11 x 16 mine,
// 20 workers, the night's 18 monsters, 6 turrets and the base shooting. The
// goal is under 1% of a 60 Hz frame (167 us).
//
// Three frames are measured. "Nightfall" is the frame in which night falls:
// the wave of 18 spawns (two draws each) and every worker plans its way home.
// "Night" is a frame of the night as the rules make it: the workers walk home
// while the wave falls on the base and the guns fire. "BusyDayWithWave"
// keeps the same wave alive into a new day, so the 20 workers dig and carry
// while the monsters fall and the guns fire: the heaviest frame the models
// allow, every part at work at once.
//
// Each repetition builds its run untimed (production of the workers, three
// nights to reach the 18-monster wave), warms up, then times a fixed number
// of frames, short enough that the wave is still in the air.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "tests/game/fixture/GameFixture.h"

namespace {

using Halvex::Cragwight::Testing::GameFixture;
using Halvex::Cragwight::Testing::GameFixtureSettings;

// The late game in place of the fixture's small levels: the default content's
// third level (an 11 x 16 mine of 176 rocks; waves of 8, 13 and then 18
// monsters), as levels 0 and 1 of the collection.
constexpr const char* LateGameLevels = R"({
  "kind": "LevelCollectionConfigReactiveAsset", "Id": "", "UseDefaultValue": true,
  "DefaultValue": {"kind": "LevelCollectionConfig", "Levels": [LEVEL, LEVEL]}})";
constexpr const char* LateGameLevel = R"({
  "NightWaves": [WAVE(6, 2), WAVE(6, 2), WAVE(9, 4), WAVE(12, 6)],
  "Mine": {"RockOccurences": [
      {"RockConfig": {"ref": "rocks/FuelRock"}, "CountRange": {"x": 16, "y": 20}},
      {"RockConfig": {"ref": "rocks/GoldRock"}, "CountRange": {"x": 24, "y": 32}},
      {"RockConfig": {"ref": "rocks/Stone"}, "CountRange": {"x": 30, "y": 40}}],
    "Size": {"x": 11, "y": 16}, "PositionOffset": {"x": -5, "y": -2},
    "LevelUpCost": {"intItems": [{"Id": "currency-3", "Amount": 15}]}}})";

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

std::string Wave(int fast, int big) {
    return R"({"EnemySpawns": [{"Enemy": {"ref": "enemies/Fast"}, "SpawnCount": )" + std::to_string(fast) +
           R"(}, {"Enemy": {"ref": "enemies/Big"}, "SpawnCount": )" + std::to_string(big) +
           R"(}], "ArrivalTimeRange": {"x": 5, "y": 12}, "SpawnXRange": {"x": -7, "y": 7}})";
}

std::string LateGameLevelsText() {
    std::string level = LateGameLevel;
    for (auto [fast, big] : {std::pair{6, 2}, std::pair{9, 4}, std::pair{12, 6}}) {
        level = Replace(level, "WAVE(" + std::to_string(fast) + ", " + std::to_string(big) + ")", Wave(fast, big));
    }
    return Replace(LateGameLevels, "LEVEL", level);
}

constexpr float Frame = 1.0f / 60.0f;
constexpr int TimedFrames = 120;

enum class Phase { BeforeNightfall, Night, BusyDayWithWave };

std::unique_ptr<GameFixture> LateGame(Phase phase) {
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

void Report(benchmark::State& state, GameFixture& game, int monstersAtStart) {
    state.counters["workers"] = game.Spawner().TotalCharacterAmount()->Value();
    state.counters["monsters_at_start"] = monstersAtStart;
    state.counters["monsters_at_end"] = game.AliveMonsters();
    state.counters["rocks"] = game.Mine().ActiveRocks()->Count();
    state.counters["turrets_aiming"] = [&game] {
        int aiming = 0;
        for (int slot = 0; slot < 6; ++slot) {
            if (auto turret = game.Turrets().Get(slot)->Value(); turret && turret->AttackController()->Target())
                ++aiming;
        }
        return aiming;
    }();
}

void Measure(benchmark::State& state, Phase phase) {
    std::unique_ptr<GameFixture> game = LateGame(phase);
    const int monstersAtStart = game->AliveMonsters();
    for (auto _ : state) game->Step(Frame);
    Report(state, *game, monstersAtStart);
}

void BM_LateGameNightfallFrame(benchmark::State& state) {
    std::unique_ptr<GameFixture> game = LateGame(Phase::BeforeNightfall);
    for (auto _ : state) {
        game->StartNight();
        game->Step(Frame);
    }
    Report(state, *game, game->AliveMonsters());
}
void BM_LateGameNightFrame(benchmark::State& state) {
    Measure(state, Phase::Night);
}
void BM_LateGameBusyDayWithWaveFrame(benchmark::State& state) {
    Measure(state, Phase::BusyDayWithWave);
}

BENCHMARK(BM_LateGameNightfallFrame)->Iterations(1)->Repetitions(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LateGameNightFrame)->Iterations(TimedFrames)->Repetitions(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LateGameBusyDayWithWaveFrame)->Iterations(TimedFrames)->Repetitions(10)->Unit(benchmark::kMicrosecond);

}  // namespace
