#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "game/day_time/DayTimeController.h"
#include "game/defence/enemies/EnemyConfigReactiveAsset.h"
#include "game/defence/enemies/EnemyFactory.h"
#include "game/defence/health/HealthController.h"
#include "game/ids/InjectionIds.h"
#include "game/levels/controller/LevelController.h"
#include "inventory/collection/InventoryItemCollection.h"
#include "inventory/items/StackableInventoryItem.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RandomSource.h"
#include "platform/reactive/ReactiveProperty.h"
#include "tests/game/fixture/RecordingSceneLoader.h"
#include "tests/game/fixture/ScriptedRandom.h"
#include "tests/game/fixture/StandInBase.h"

namespace Halvex::Cragwight::Levels::Testing {

using Platform::Engine::Vector2;

// The level controller, the day-time controller and the monster factory with
// levels built in code: every wave of level n holds (wave index + 1)
// monsters of kind "A" times `waveScale`, so a count tells which wave spawned.
struct LevelTestHarness {
    using Base = Cragwight::Testing::StandInBase;

    struct Settings {
        // The number of waves of each level config (index 0 included).
        std::vector<int> wavesPerLevel{3, 3};
        int savedLevel = 0;
        float dayDurationSeconds = 10;
        // The "currency-3" price put into the mine of each level alike, so it does not grow with
        // the level index.
        int levelUpFuel = 2;
    };

    // A separate constructor, because a default argument of Settings{} would need the nested
    // struct's member initializers before the enclosing class is complete.
    LevelTestHarness() : LevelTestHarness(Settings{}) {}

    explicit LevelTestHarness(Settings settings) {
        // The sink and the scripted source go in before any controller exists, so messages and
        // draws made while the objects are built are covered too.
        engine.Log().AddSink(log);
        Platform::Engine::RandomSource::Override(engine, random);
        monsterAsset->Id = "A";
        auto monster = std::make_shared<Enemies::EnemyConfig>();
        monster->Id = "A";
        monster->Health = 4;
        monster->MovementSpeed = 2;
        monster->ImpactRange = 0.5f;
        monsterAsset->DefaultValue = monster;
        monsterAsset->UseDefaultValue = true;
        monsterAsset->ResetValue();

        auto collection = std::make_shared<LevelCollectionConfig>();
        // The default {3, 3} gives two levels, each with waves of 1, 2 and 3 monsters. A count of
        // 0 still adds a level, one with no waves, so the levels after it keep their index.
        for (int waves : settings.wavesPerLevel) {
            // Hides the member of the same name until the loop ends; the controller is assigned to
            // that member further down.
            LevelConfig level;
            for (int wave = 0; wave < waves; ++wave) {
                NightWaveConfig night;
                night.EnemySpawns.push_back(EnemySpawnConfig{monsterAsset, wave + 1});
                night.ArrivalTimeRange = {8, 16};
                night.SpawnXRange = {-7, 7};
                level.NightWaves.push_back(night);
            }
            level.Mine.LevelUpCost = Halvex::Inventory::SerializableInventoryItemCollection(
                {}, {{"currency-3", settings.levelUpFuel}}, {}, {});
            collection->Levels.push_back(std::move(level));
        }
        config = collection;

        container.Bind<Attacks::IAttackTarget>(base, InjectionIds::PlayerBaseAttackTarget);
        container.Bind<Enemies::EnemyConfig>(monster, "A");
        enemyFactory = container.Bind<Enemies::EnemyFactory>(std::make_shared<Enemies::EnemyFactory>(attackTargets));

        auto dayConfig = std::make_shared<DayTime::DayTimeConfig>();
        dayConfig->DayDurationSeconds = settings.dayDurationSeconds;
        dayTime = std::make_shared<DayTime::DayTimeController>(dayConfig, levelView);
        auto health = std::make_shared<Platform::Reactive::ReactiveProperty<Health::HealthControllerPtr>>(base->health);
        level = std::make_shared<LevelController>(
            config, dayTime, enemyFactory, inventory, health, gameOver,
            std::vector<Halvex::Inventory::InventoryItemPtr>{
                Halvex::Inventory::StackableInventoryItem<std::int32_t>::Make("currency-1", 60)},
            settings.savedLevel);
        levelView->SetValue(level);
    }

    // The view would keep the level controller (which holds the day-time
    // controller that holds the view) alive when Initialize never ran.
    ~LevelTestHarness() { levelView->SetValue(nullptr); }

    // The start-up's order: the day-time controller is bound (and so
    // initialized) before the level controller.
    void Initialize() {
        dayTime->Initialize();
        level->Initialize();
    }

    int Amount(const std::string& id) { return inventory->GetStackableItemAmount<std::int32_t>(id)->Value(); }
    int Alive() const { return level->ActiveMonsters()->Count(); }
    // Hits the front monster again and again instead of iterating, since the list shrinks during
    // the calls. The loop ends only because a death takes its monster out of this live list before
    // Damage returns. 1000 is far above the configured health of 4, so one hit is enough for each.
    void KillAll() {
        auto monsters = level->ActiveMonsters();
        while (monsters->Count() > 0) (*monsters)[0]->HealthController()->Damage(1000);
    }

    // Declared first, so it is built before the other members and destroyed after them; they can
    // still reach the engine while they are torn down.
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = std::make_shared<Platform::Engine::CaptureLogSink>();
    std::shared_ptr<Cragwight::Testing::ScriptedRandom> random = std::make_shared<Cragwight::Testing::ScriptedRandom>();
    std::shared_ptr<Enemies::EnemyConfigReactiveAsset> monsterAsset =
        std::make_shared<Enemies::EnemyConfigReactiveAsset>();
    std::shared_ptr<const LevelCollectionConfig> config;
    Halvex::Bootstrapping::BootstrappingContainer container;
    std::shared_ptr<Base> base = std::make_shared<Base>();
    std::shared_ptr<Attacks::AttackTargetSet> attackTargets = std::make_shared<Attacks::AttackTargetSet>();
    std::shared_ptr<Enemies::EnemyFactory> enemyFactory;
    std::shared_ptr<Halvex::Inventory::InventoryItemCollection> inventory =
        std::make_shared<Halvex::Inventory::InventoryItemCollection>();
    std::shared_ptr<Cragwight::Testing::RecordingSceneLoader> gameOver =
        std::make_shared<Cragwight::Testing::RecordingSceneLoader>();
    std::shared_ptr<Platform::Reactive::ReactiveProperty<LevelControllerPtr>> levelView =
        std::make_shared<Platform::Reactive::ReactiveProperty<LevelControllerPtr>>();
    // Both controllers are null until the constructor's body assigns them, unlike the members
    // above that have an initializer.
    std::shared_ptr<DayTime::DayTimeController> dayTime;
    std::shared_ptr<LevelController> level;
};

}  // namespace Halvex::Cragwight::Levels::Testing
