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

#include "tests/game/fixture/GameFixture.h"

namespace {

using Halvex::Cragwight::Testing::GameFixture;

constexpr float Frame = 1.0f / 60.0f;
constexpr int TimedFrames = 120;

void KillWave(GameFixture& game) {
    auto monsters = game.level->ActiveMonsters();
    while (monsters->Count() > 0) (*monsters)[0]->HealthController()->Damage(1.0e9f);
}

enum class Phase { BeforeNightfall, Night, BusyDayWithWave };

std::unique_ptr<GameFixture> LateGame(Phase phase) {
    auto game = std::make_unique<GameFixture>(GameFixture::Settings{.seed = 3, .savedLevel = 3});
    game->Give("currency-1", 100000);
    game->Give("currency-2", 1000);
    for (int slot = 0; slot < 9; ++slot) game->Build("CharacterProduction", slot);  // capacity 20
    const char* turrets[] = {"MachineGun", "Sniper", "FlameThrower", "MachineGun", "Sniper", "FlameThrower"};
    for (int slot = 0; slot < 6; ++slot) game->BuildTurret(turrets[slot], slot);

    // Twenty workers, produced one by one while the first ones dig.
    bool miner = true;
    for (int frame = 0; game->spawner->TotalCharacterAmount()->Value() < 20 && frame < 60 * 55; ++frame) {
        if (frame % 30 == 0) game->MarkAllAttackable();
        if (game->spawner->CurrentlyProducing()->Value().empty() && game->spawner->CanSpawnCharacter()->Value()) {
            game->StartProduction(miner ? "Miner" : "Collector");
            miner = !miner;
        }
        game->Step(Frame);
    }
    game->MarkAllAttackable();

    // Day 1 spawns 8 monsters, day 2 13, day 3 and after 18.
    while (game->level->Day()->Value() < 3) {
        game->StartNight();
        KillWave(*game);
        game->Step(Frame);
    }
    if (phase == Phase::BeforeNightfall) return game;
    game->StartNight();
    if (phase == Phase::BusyDayWithWave) {
        game->dayTime->DebugStartDay();
        game->MarkAllAttackable();
    }
    // Pools and buffers reach their working size.
    for (int frame = 0; frame < 10; ++frame) game->Step(Frame);
    return game;
}

void Report(benchmark::State& state, const GameFixture& game, int monstersAtStart) {
    state.counters["workers"] = game.spawner->TotalCharacterAmount()->Value();
    state.counters["monsters_at_start"] = monstersAtStart;
    state.counters["monsters_at_end"] = game.AliveMonsters();
    state.counters["rocks"] = game.mine->ActiveRocks()->Count();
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
