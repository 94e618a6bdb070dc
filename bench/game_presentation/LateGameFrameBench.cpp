// One whole frame of a late-game night at 540 x 960, as the program runs it:
// the game started over the shipped content with every scene and presenter,
// brought by the models' own commands to the fourth level (the 11 x 16
// mine), twenty workers, six turrets and a night of its largest wave; then
// each frame is the simulation, the presenters and the drawing of the world
// and the HUD by the program's renderer. The goal is under 25% of a 60 Hz
// frame ("budget" is the share: 0.25 is 25%).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/buildings/IBuildingCollectionController.h"
#include "game/characters/ICharacterSpawner.h"
#include "game/day_time/DayTimeController.h"
#include "game/day_time/IDayTimeController.h"
#include "game/levels/ILevelController.h"
#include "game/mine/IMineController.h"
#include "game/mine/IRockMineMarkerController.h"
#include "game/turrets/ITurretCollectionController.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/engine/render/RgbaImage.h"
#include "platform/engine/render/SoftwareRenderer.h"
#include "platform/engine/ui/UIRuntime.h"
#include "tests/game_presentation/startup/StartUpHarness.h"

namespace {

using namespace Halvex::Cragwight;
using Bootstrapping::Testing::StartUpHarness;
using Bootstrapping::Testing::TemporaryFolder;

constexpr int LateLevel = 3;  // the fourth, counted from 0
constexpr int WorkerCount = 20;

class DrawnLateGame {
public:
    DrawnLateGame() : harness(folder.Path()) {
        renderer.AttachTo(harness.engine);
        Platform::Engine::UIRuntime::Install(harness.engine);
        if (!harness.StartAndAcceptTerms()) throw std::runtime_error("the game did not start");
        auto& container = *harness.startUp->Runner()->Container();
        level = container.Get<Levels::ILevelController>();
        mine = container.Get<Mine::IMineController>();
        marker = container.Get<Mine::IRockMineMarkerController>();
        dayTime = std::dynamic_pointer_cast<DayTime::DayTimeController>(container.Get<DayTime::IDayTimeController>());
        inventory = container.Get<Halvex::Inventory::IInventoryItemCollection>();
        spawner = container.Get<Characters::ICharacterSpawner>();

        // Each level-up plays the drill-down before the next mine is made.
        while (level->Level()->Value() < LateLevel) {
            const int from = level->Level()->Value();
            inventory->Add<std::int32_t>("currency-3", 100, std::nullopt);
            if (!level->TryLevelUp()) throw std::runtime_error("the level-up was refused");
            if (!harness.StepUntil([&] { return level->Level()->Value() > from; }, 60 * 30))
                throw std::runtime_error("the level-up did not happen");
        }
        // A new level starts its own currencies again: the budget comes after.
        inventory->Add<std::int32_t>("currency-1", 1'000'000, std::nullopt);
        inventory->Add<std::int32_t>("currency-2", 10'000, std::nullopt);
        auto buildings = container.Get<Buildings::IBuildingCollectionController>();
        for (int slot = 0; slot < 9; ++slot) buildings->Build("CharacterProduction", slot);  // capacity 20
        auto turrets = container.Get<Turrets::ITurretCollectionController>();
        const char* kinds[] = {"MachineGun", "Sniper", "FlameThrower", "MachineGun", "Sniper", "FlameThrower"};
        for (int slot = 0; slot < 6; ++slot) turrets->Build(kinds[slot], slot);

        // Workers trained one by one while the first ones dig.
        bool miner = true;
        for (int frame = 0; spawner->TotalCharacterAmount()->Value() < WorkerCount && frame < 60 * 120; ++frame) {
            if (frame % 30 == 0) MarkAllAttackable();
            if (spawner->CurrentlyProducing()->Value().empty() && spawner->CanSpawnCharacter()->Value()) {
                spawner->StartProduction(miner ? "Miner" : "Collector");
                miner = !miner;
            }
            harness.Step();
        }
        MarkAllAttackable();

        // Nights grow with the days: play them short until the waves are
        // large, then the benchmark's night.
        while (level->Day()->Value() < 3) {
            dayTime->DebugStartNight();
            harness.Step();
            KillAllMonsters();
            dayTime->DebugStartDay();
            harness.Step();
        }
        // The night of the largest wave: it comes down at once, and the
        // frames are timed from half a second in, while nearly all of it is
        // alive and the turrets fire.
        dayTime->DebugStartNight();
        for (int frame = 0; frame < 30; ++frame) harness.Step();
    }

    void Frame() {
        const auto begin = std::chrono::steady_clock::now();
        harness.Step();
        const auto stepped = std::chrono::steady_clock::now();
        renderer.Render(harness.engine, image);
        benchmark::DoNotOptimize(image.Pixels().data());
        stepping += stepped - begin;
        drawing += std::chrono::steady_clock::now() - stepped;
    }

    // Time spent in the frame loop (simulation and presenters) and in drawing.
    std::chrono::duration<double> stepping{};
    std::chrono::duration<double> drawing{};

    int Monsters() const { return level->ActiveMonsters()->Count(); }
    int Level() const { return level->Level()->Value(); }
    int Workers() const { return spawner->TotalCharacterAmount()->Value(); }

    TemporaryFolder folder;
    StartUpHarness harness;
    Platform::Engine::Render::SoftwareRenderer renderer;
    Platform::Engine::Render::RgbaImage image;

private:
    void MarkAllAttackable() {
        std::vector<Mine::RockPtr> rocks(mine->AttackableRocks().begin(), mine->AttackableRocks().end());
        for (const Mine::RockPtr& rock : rocks)
            if (!marker->IsMarked(rock)) marker->MarkRock(rock);
    }
    void KillAllMonsters() {
        auto monsters = level->ActiveMonsters();
        while (monsters->Count() > 0) (*monsters)[0]->HealthController()->Damage(1e9f);
    }

    std::shared_ptr<Levels::ILevelController> level;
    std::shared_ptr<Mine::IMineController> mine;
    std::shared_ptr<Mine::IRockMineMarkerController> marker;
    std::shared_ptr<DayTime::DayTimeController> dayTime;
    std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory;
    std::shared_ptr<Characters::ICharacterSpawner> spawner;
};

void BM_LateGameNightDrawnFrame(benchmark::State& state) {
    DrawnLateGame scene;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) scene.Frame();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    state.counters["budget"] = elapsed.count() * 60.0 / static_cast<double>(state.iterations());
    state.counters["step_ms"] = scene.stepping.count() * 1000 / static_cast<double>(state.iterations());
    state.counters["draw_ms"] = scene.drawing.count() * 1000 / static_cast<double>(state.iterations());
    state.counters["sprites"] = static_cast<double>(scene.renderer.Stats().sprites);
    state.counters["labels"] = static_cast<double>(scene.renderer.Stats().labels);
    state.counters["monsters"] = scene.Monsters();
    state.counters["level"] = scene.Level();
    state.counters["workers"] = scene.Workers();
}
BENCHMARK(BM_LateGameNightDrawnFrame)->Iterations(120)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
