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

#include "bench/game/simulation/LateGame.h"

namespace {

using Halvex::Cragwight::Benchmarks::Frame;
using Halvex::Cragwight::Benchmarks::LateGame;
using Halvex::Cragwight::Benchmarks::Phase;
using Halvex::Cragwight::Benchmarks::TimedFrames;
using Halvex::Cragwight::Testing::GameFixture;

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
