/*
 * Checks how workers are spawned, produced for a price and replaced after a level reset. The
 * spawner gets its production rate and capacity from two pipelines that the tests steer through
 * reactive values, pays from a real inventory and creates workers through a fake factory that
 * remembers each one. Production advances when a test ticks the spawner. The respawn after a reset
 * instead waits for an action queue, which runs as the level harness's engine is stepped.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/characters/CharacterSpawner.h"
#include "platform/reactive/Observable.h"
#include "tests/game/levels/LevelTestHarness.h"
#include "toolkit/action_queues/SequentialActionQueue.h"
#include "toolkit/pipelines/ProcessingPipeline.h"

namespace Halvex::Cragwight::Characters {
namespace {

using FloatPipeline = ProcessingPipelines::ProcessingPipeline<float>;

// Workers that only remember their id and whether they were disposed.
class FakeWorker final : public ICharacter {
public:
    explicit FakeWorker(std::shared_ptr<const CharacterConfig> config) : config(std::move(config)) {}
    const std::shared_ptr<const CharacterConfig>& Config() const override { return config; }
    Platform::Engine::Vector2 Position() const override { return {}; }
    const Health::HealthControllerPtr& Health() const override { return health; }
    // Only sets a flag, so a test can still examine the worker after the spawner has disposed it.
    void Dispose() override { disposed = true; }

    std::shared_ptr<const CharacterConfig> config;
    // Stays null, so code run against this fake must not use a worker's health.
    Health::HealthControllerPtr health;
    bool disposed = false;
};

class FakeFactory final : public ICharacterFactory {
public:
    using ICharacterFactory::Create;
    // Uses the other overload and drops the handle, so both ways of creating a worker record it in
    // the same list.
    CharacterPtr Create(std::string id) override {
        Platform::Reactive::DisposablePtr handle;
        return Create(std::move(id), handle);
    }
    CharacterPtr Create(std::string id, Platform::Reactive::DisposablePtr& handle) override {
        auto config = std::make_shared<CharacterConfig>();
        config->Id = id;
        auto worker = std::make_shared<FakeWorker>(config);
        made.push_back(worker);
        // The handle is the worker itself, so disposing the handle sets the worker's flag.
        handle = worker;
        return worker;
    }
    // Shares ownership, so workers outlive their removal from the spawner and the list counts all
    // that were ever made.
    std::vector<std::shared_ptr<FakeWorker>> made;
};

class CharacterSpawnerTest : public ::testing::Test {
protected:
    // Pipelines, configs, money and level are all ready before the spawner is initialized, because
    // that call already spawns the starting roster. The capacity of 3 leaves room for one worker
    // beyond those two.
    CharacterSpawnerTest() {
        pipelines.TryAdd(std::string("CharacterProducedPerSecond"), produced);
        pipelines.TryAdd(std::string("CharacterProductionCapacity"), capacity);
        rateHandle = produced->AddProcessor([this](float x) { return x + rate->Value(); },
                                            Platform::Reactive::AsUnitObservable(rate));
        capacityHandle = capacity->AddProcessor([this](float x) { return x + limit->Value(); },
                                                Platform::Reactive::AsUnitObservable(limit));
        for (const char* id : {"Miner", "Collector"}) {
            auto config = std::make_shared<CharacterConfig>();
            config->Id = id;
            // Different factors show that the time depends on the config: at 2 a second a Miner
            // takes 0.5 * 1.5 = 0.75 seconds and a Collector 0.5 * 0.8 = 0.4.
            config->ProductionTimeMutliplier = std::string(id) == "Miner" ? 1.5f : 0.8f;
            config->Cost = Halvex::Inventory::SerializableInventoryItemCollection({}, {{"currency-1", 25}}, {}, {});
            configs.TryAdd(std::string(id), config);
        }
        inventory->Add<std::int32_t>("currency-1", 100, std::nullopt);
        levels.Initialize();
        spawner = std::make_shared<CharacterSpawner>(pipelines, configs, inventory, factory, levels.level, queue,
                                                     CharacterSpawner::Roster{{"Miner", 1}, {"Collector", 1}});
        spawner->Initialize();
    }

    int Total() { return spawner->TotalCharacterAmount()->Value(); }
    // Lists the ids in the spawner's own order, so tests can check the order of spawning as well
    // as the numbers.
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& worker : spawner->AllActiveCharacters()) ids.push_back(worker->Config()->Id);
        return ids;
    }

    Levels::Testing::LevelTestHarness levels;
    std::shared_ptr<FloatPipeline> produced = std::make_shared<FloatPipeline>();
    std::shared_ptr<FloatPipeline> capacity = std::make_shared<FloatPipeline>();
    // Both values are read inside processors and announced as pipeline updates, so SetValue
    // reaches the spawner without it being built again.
    std::shared_ptr<Platform::Reactive::ReactiveProperty<float>> rate =
        std::make_shared<Platform::Reactive::ReactiveProperty<float>>(2.0f);
    std::shared_ptr<Platform::Reactive::ReactiveProperty<float>> limit =
        std::make_shared<Platform::Reactive::ReactiveProperty<float>>(3.0f);
    Platform::Reactive::DisposablePtr rateHandle;
    Platform::Reactive::DisposablePtr capacityHandle;
    FloatPipelinesById pipelines;
    CharacterConfigsById configs;
    std::shared_ptr<Halvex::Inventory::InventoryItemCollection> inventory =
        std::make_shared<Halvex::Inventory::InventoryItemCollection>();
    std::shared_ptr<FakeFactory> factory = std::make_shared<FakeFactory>();
    std::shared_ptr<ActionQueues::SequentialActionQueue> queue =
        std::make_shared<ActionQueues::SequentialActionQueue>();
    std::shared_ptr<CharacterSpawner> spawner;
};

TEST_F(CharacterSpawnerTest, TheSavedRosterIsSpawnedAtOnceMinersFirst) {
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Miner", "Collector"}));
    EXPECT_EQ(Total(), 2);
    EXPECT_EQ(spawner->CharacterCapacity()->Value(), 3);
    EXPECT_TRUE(spawner->CanSpawnCharacter()->Value());
}

TEST_F(CharacterSpawnerTest, ACapacityEqualToTheRosterRefusesProduction) {
    // Two workers are active, so a capacity of 2 is already full.
    limit->SetValue(2.0f);
    EXPECT_FALSE(spawner->CanSpawnCharacter()->Value());
    try {
        spawner->StartProduction("Miner");
        ADD_FAILURE();
    } catch (const Platform::Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Character capacity reached");
    }
    // The refusal comes before the charge, so the full 100 is still there.
    EXPECT_EQ(inventory->GetStackableItemAmount<std::int32_t>("currency-1")->Value(), 100);
}

TEST_F(CharacterSpawnerTest, OneProductionAtATimeItsTimeFixedAtTheStartAndTheSurplusDropped) {
    spawner->StartProduction("Miner");  // 1 / 2 per second x 1.5 = 0.75 s
    EXPECT_EQ(spawner->CurrentlyProducing()->Value(), "Miner");
    EXPECT_EQ(spawner->SelectedCharacterConfig()->Value()->Id, "Miner");
    try {
        spawner->StartProduction("Collector");
        ADD_FAILURE();
    } catch (const Platform::Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Already producing a character");
    }
    spawner->SelectCharacterConfig(nullptr);  // ignored while producing
    EXPECT_NE(spawner->SelectedCharacterConfig()->Value(), nullptr);
    rate->SetValue(100.0f);  // does not reach the running production
    spawner->Tick(0.5f);
    // Two thirds done on the old time of 0.75 seconds. At the new rate the time would be 0.01 *
    // 1.5 = 0.015 seconds, and this tick would have finished the worker.
    EXPECT_FLOAT_EQ(spawner->ProductionProgress()->Value(), 0.5f / 0.75f);
    EXPECT_EQ(Total(), 2);
    // That makes 1.5 seconds in all, twice the production time, yet one worker appears and
    // progress returns to zero: the surplus 0.75 seconds do not start another.
    spawner->Tick(1.0f);
    EXPECT_EQ(Total(), 3);
    EXPECT_EQ(Ids().back(), "Miner");
    // An empty id means that nothing is being produced.
    EXPECT_EQ(spawner->CurrentlyProducing()->Value(), "");
    EXPECT_EQ(spawner->ProductionProgress()->Value(), 0.0f);
    EXPECT_FALSE(spawner->CanSpawnCharacter()->Value());
    EXPECT_EQ(spawner->CharacterAmounts()[0], (CharacterSpawner::RosterEntry{"Miner", 2}));
    // One charge of 25. The Collector refused during production was not paid for.
    EXPECT_EQ(inventory->GetStackableItemAmount<std::int32_t>("currency-1")->Value(), 75);
}

TEST_F(CharacterSpawnerTest, AShortfallStartsNothing) {
    // Leaves 10, less than the cost of 25. The start then returns without an error, while an
    // unknown id throws.
    inventory->Remove<std::int32_t>("currency-1", 90, std::nullopt);
    spawner->StartProduction("Collector");
    EXPECT_EQ(spawner->CurrentlyProducing()->Value(), "");
    EXPECT_THROW(spawner->StartProduction("Digger"), Platform::Runtime::KeyNotFoundException);
}

TEST_F(CharacterSpawnerTest, AResetDisposesEveryWorkerAndSpawnsTheStartingRosterOnceTheQueueIsEmpty) {
    // Room for four, so a Miner can be started after the Collector has become the third worker.
    limit->SetValue(4.0f);
    spawner->StartProduction("Collector");
    spawner->Tick(10.0f);
    spawner->StartProduction("Miner");  // dropped by the reset, not refunded
    ASSERT_EQ(Total(), 3);
    // A copy of the list, so it keeps the three workers made so far while the factory's own list
    // grows.
    auto before = factory->made;

    // The mine's regeneration waits on the queue, as it would after a reset.
    bool regenerated = false;
    // Keeps the queue busy, so the respawn has to wait. The returned task is not needed here.
    queue->Enqueue([&] { regenerated = true; }, 1).Forget();
    levels.level->DebugLevelReset();
    levels.level->DebugLevelReset();  // a second reset in the same frame
    for (const auto& worker : before) EXPECT_TRUE(worker->disposed);
    EXPECT_TRUE(spawner->AllActiveCharacters().empty());
    // Old workers go at once but new ones have not come yet, so between reset and respawn the
    // total is zero.
    EXPECT_EQ(Total(), 0);

    levels.engine.Step(0.016f);  // the queue runs after the late update
    EXPECT_TRUE(regenerated);
    levels.engine.Step(0.016f);  // the wait looks at the queue on the next update
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Miner", "Collector"}));
    EXPECT_EQ(Total(), 2);
    EXPECT_EQ(spawner->CurrentlyProducing()->Value(), "");
    // Two more and not four: the two resets in one frame led to a single respawn.
    EXPECT_EQ(factory->made.size(), before.size() + 2);

    // With nothing queued the roster is back before the call returns, so no engine step is needed.
    // It makes two more workers, four since the copy was taken.
    levels.level->DebugLevelReset();  // an empty queue: at once
    EXPECT_EQ(Total(), 2);
    EXPECT_EQ(factory->made.size(), before.size() + 4);
}

TEST_F(CharacterSpawnerTest, AnUnboundedCapacitySaturatesInsteadOfWrapping) {
    // Far above the largest 32-bit integer, 2147483647. Converting such a float directly is
    // undefined in C++, so the capacity has to be clamped first; infinity must end at the same
    // limit.
    limit->SetValue(1.0e12f);
    EXPECT_EQ(spawner->CharacterCapacity()->Value(), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(spawner->CanSpawnCharacter()->Value());
    limit->SetValue(std::numeric_limits<float>::infinity());
    EXPECT_EQ(spawner->CharacterCapacity()->Value(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace Halvex::Cragwight::Characters
