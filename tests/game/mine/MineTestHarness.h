/*
 * Small helpers turn plain config values into reactive assets, and a fixture wires them, a fake
 * level controller and a scripted random source into a MineController that is not yet initialized.
 * The beetle controller and the mine controller get the same level controller, so both work from
 * one level. A test first edits the mine and queues the random floats it needs, then calls
 * Initialize on the mine controller, because the generated rocks depend on both.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "game/mine/CollectibleGemFactory.h"
#include "game/mine/CrystalBeetleController.h"
#include "game/mine/MineController.h"
#include "game/mine/RockFactory.h"
#include "game/mine/configs/CollectibleGemConfigReactiveAsset.h"
#include "game/mine/configs/RockConfigReactiveAsset.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RandomSource.h"
#include "tests/game/fixture/FakeLevelController.h"
#include "tests/game/fixture/ScriptedRandom.h"
#include "toolkit/action_queues/SequentialActionQueue.h"

namespace Halvex::Cragwight::Mine::Testing {

// Wraps a plain config value in an asset without loading anything. ResetValue comes last, so that
// it runs with the default value and the flag that selects it already in place.
template <class Asset, class Value>
std::shared_ptr<Asset> MakeAsset(std::string id, std::shared_ptr<Value> value) {
    auto asset = std::make_shared<Asset>();
    asset->Id = std::move(id);
    asset->DefaultValue = std::move(value);
    asset->UseDefaultValue = true;
    asset->ResetValue();
    return asset;
}

inline std::shared_ptr<CollectibleGemConfig> Gem(std::string id) {
    auto gem = std::make_shared<CollectibleGemConfig>();
    gem->Id = std::move(id);
    return gem;
}

// With no gem argument the rock's gem config stays null, as for the neutral rock and the stone.
inline std::shared_ptr<RockConfig> Rock(float health,
                                        std::shared_ptr<CollectibleGemConfigReactiveAsset> gem = nullptr) {
    auto rock = std::make_shared<RockConfig>();
    rock->Health = health;
    rock->CollectibleGemConfig = std::move(gem);
    return rock;
}

// A mine controller over code-made configs: the neutral rock (health 2), a
// stone (6) and a fuel rock (5) that drops the "currency-3" gem; a fake level
// controller holding one level with the given mine; the beetle; the random
// source scripted.
struct MineTestHarness {
    explicit MineTestHarness(MineConfig mine = MineConfig{}) {
        // The sink and the scripted random source are installed before any controller or factory
        // is built, so that nothing made below can log or draw ahead of them.
        engine.Log().AddSink(log);
        Platform::Engine::RandomSource::Override(engine, random);
        auto levels = std::make_shared<Levels::LevelCollectionConfig>();
        Levels::LevelConfig level;
        level.NightWaves.emplace_back();
        level.Mine = std::move(mine);
        // push_back stores a copy of the level, so from here on changes to the local variable have
        // no effect; tests go through Mine() instead.
        levels->Levels.push_back(level);
        levelController = std::make_shared<Cragwight::Testing::FakeLevelController>(levels);

        beetleConfig->BeetleHealth = 3;
        // Equal ends leave the range one value, 10, so the despawn time does not vary between
        // runs.
        beetleConfig->TimeDespawnBeetleSecondsRange = {10, 10};
        beetleConfig->Rewards.push_back({1, treasureAsset});
        beetle = std::make_shared<CrystalBeetleController>(beetleConfig, levelController);
        beetle->Initialize();

        rockFactory = container.Bind<RockFactory>(std::make_shared<RockFactory>());
        gemFactory = container.Bind<CollectibleGemFactory>(std::make_shared<CollectibleGemFactory>());
        // The controller is built but not initialized here, which leaves the test room to change
        // the mine and queue random values.
        mineController =
            std::make_shared<MineController>(rockFactory, neutral, gemFactory, levelController, beetle, actionQueue);
    }

    // The level's mine, to change before Initialize.
    MineConfig& Mine() { return const_cast<Levels::LevelCollectionConfig&>(*levelController->config).Levels[0].Mine; }

    // Occurrences of `count` rocks each, scripted so the counts come out as
    // given and the shuffle keeps the buffer order.
    static MineConfig Layout(Cell size, Cell offset,
                             std::vector<std::pair<std::shared_ptr<RockConfigReactiveAsset>, int>> occurrences) {
        MineConfig mine;
        mine.Size = size;
        mine.PositionOffset = offset;
        // A count of 3 becomes the pair {3, 4}, which leaves 3 as the one possible draw when the
        // upper end is exclusive.
        for (auto& [rock, count] : occurrences) mine.RockOccurences.push_back({rock, Cell{count, count + 1}});
        return mine;
    }

    // Equal shuffle keys: the stable sort keeps the buffer order.
    void KeepBufferOrder(int rocks) {
        // One float is needed for each rock, queued before the mine is generated: a 5 x 3 mine
        // takes 15.
        for (int i = 0; i < rocks; ++i) random->QueueFloat(0);
    }

    RockPtr At(Cell cell) const { return mineController->RockAt(cell); }

    std::vector<Cell> Cells(const Platform::Collections::SlotOrderedSet<Cell>& set) const {
        return std::vector<Cell>(set.begin(), set.end());
    }

    // The damage of 1000 is far above the healths set here (2, 5 and 6). The cell must hold a
    // rock, since the result of At is used unchecked.
    void Kill(Cell cell) { At(cell)->Health()->Damage(1000); }

    // Declared first, the engine is built before the other members and destroyed after them, so it
    // outlives their references to the controllers.
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = std::make_shared<Platform::Engine::CaptureLogSink>();
    std::shared_ptr<Cragwight::Testing::ScriptedRandom> random = std::make_shared<Cragwight::Testing::ScriptedRandom>();
    // Must stay declared above the fuel rock, whose initializer reads this asset; members are
    // initialized in declaration order.
    std::shared_ptr<CollectibleGemConfigReactiveAsset> fuelGemAsset =
        MakeAsset<CollectibleGemConfigReactiveAsset>("Fuel", Gem("currency-3"));
    std::shared_ptr<CollectibleGemConfigReactiveAsset> treasureAsset =
        MakeAsset<CollectibleGemConfigReactiveAsset>("BeetleTreasure", Gem("currency-2"));
    std::shared_ptr<RockConfig> neutral = Rock(2);
    std::shared_ptr<RockConfigReactiveAsset> stone = MakeAsset<RockConfigReactiveAsset>("Stone", Rock(6));
    std::shared_ptr<RockConfigReactiveAsset> fuel = MakeAsset<RockConfigReactiveAsset>("Fuel", Rock(5, fuelGemAsset));
    Halvex::Bootstrapping::BootstrappingContainer container;
    std::shared_ptr<ActionQueues::SequentialActionQueue> actionQueue =
        std::make_shared<ActionQueues::SequentialActionQueue>();
    std::shared_ptr<Cragwight::Testing::FakeLevelController> levelController;
    std::shared_ptr<CrystalBeetleConfig> beetleConfig = std::make_shared<CrystalBeetleConfig>();
    std::shared_ptr<CrystalBeetleController> beetle;
    std::shared_ptr<RockFactory> rockFactory;
    std::shared_ptr<CollectibleGemFactory> gemFactory;
    std::shared_ptr<MineController> mineController;
};

}  // namespace Halvex::Cragwight::Mine::Testing
