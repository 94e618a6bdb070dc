/*
 * Checks buildings placed in numbered slots and the idle production of currencies. Building
 * configs come from JSON through the asset database into a container, and the controller charges
 * the inventory, takes a building from the pooling factory and lets its modifiers act on shared
 * float pipelines. Tests read those pipelines to see which modifiers are in force, and reset the
 * level to see them removed. The idle producer is tested apart from this, with pipelines that give
 * a rate per currency and ticks of chosen length.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "game/buildings/BuildingCollectionController.h"
#include "game/buildings/BuildingConfigReactiveAsset.h"
#include "game/buildings/BuildingFactory.h"
#include "game/buildings/BuildingKinds.h"
#include "game/buildings/IdleCurrencyProducer.h"
#include "game/ids/ProcessingPipelineIds.h"
#include "inventory/collection/InventoryItemCollection.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reactive/Observable.h"
#include "scenes_ui/scene_management/ManualSceneLoader.h"
#include "tests/game/fixture/RecordingSceneLoader.h"
#include "tests/game/levels/LevelTestHarness.h"
#include "toolkit/pipelines/ProcessingPipeline.h"

namespace Halvex::Cragwight::Buildings {
namespace {

using FloatPipeline = ProcessingPipelines::ProcessingPipeline<float>;
using IFloatPipeline = ProcessingPipelines::IProcessingPipeline<float>;

// The order of the entries matters: tests pick configs by position, with Plus at 0 and Double at
// 1. Plus and Double change the same pipeline, one by adding and one by multiplying, so the order
// in which they apply shows in the result. Only Double needs a second currency, which lets a test
// make just part of its cost unaffordable.
constexpr const char* Configs = R"([
    {"kind": "BuildingConfigReactiveAsset", "name": "Plus", "Id": "Plus", "UseDefaultValue": true,
     "DefaultValue": {"kind": "BuildingConfig", "Id": "Plus", "DisplayName": "Plus",
        "modifiers": [{"PipelineId": "MinerSpeed", "Type": "Additive", "Value": 0.5}],
        "Cost": {"intItems": [{"Id": "currency-1", "Amount": 10}]}}},
    {"kind": "BuildingConfigReactiveAsset", "name": "Double", "Id": "Double", "UseDefaultValue": true,
     "DefaultValue": {"kind": "BuildingConfig", "Id": "Double",
        "modifiers": [{"PipelineId": "MinerSpeed", "Type": "Multiplier", "Value": 2}],
        "Cost": {"intItems": [{"Id": "currency-1", "Amount": 10}, {"Id": "currency-2", "Amount": 1}]}}},
    {"kind": "BuildingConfigReactiveAsset", "name": "CharacterProduction", "Id": "CharacterProduction",
     "UseDefaultValue": true,
     "DefaultValue": {"kind": "BuildingConfig", "Id": "CharacterProduction",
        "modifiers": [{"PipelineId": "CharacterProducedPerSecond", "Type": "Additive", "Value": 0.1},
                      {"PipelineId": "CharacterProductionCapacity", "Type": "Additive", "Value": 2}]}}
])";

using Cragwight::Testing::RecordingSceneLoader;

class BuildingTest : public ::testing::Test {
protected:
    // Each step feeds a later one: kinds before the JSON that names them, assets before the
    // container made from them, and pipelines, pop-up and factory bound before any building is
    // made. The controller comes last because it takes the configs, the inventory and the level.
    BuildingTest() {
        levels.Initialize();
        RegisterBuildingKinds(database.Kinds());
        database.LoadFromString("buildings", Configs);
        std::vector<Halvex::Bootstrapping::BootstrappingContainer::AssetPtr> assets;
        for (const auto& asset : database.All<BuildingConfigReactiveAsset>()) assets.push_back(asset);
        container = std::make_unique<Halvex::Bootstrapping::BootstrappingContainer>(assets);
        // These are the pipeline ids that the modifiers in the JSON refer to. Each pipeline starts
        // empty and returns its input, so any difference in a result comes from a building or from
        // a processor the test added.
        for (const char* id : {"MinerSpeed", "CharacterProducedPerSecond", "CharacterProductionCapacity"}) {
            container->Bind<IFloatPipeline>(std::make_shared<FloatPipeline>(), id);
        }
        // This loader is found by id and belongs to the production building. The other one goes
        // straight to the controller as the pop-up for choosing a building, so opens of the two
        // are counted apart.
        container->Bind<SceneManagement::ISceneLoader>(productionPopUp, "s_CharacterProductionPopUp");
        container->Bind<IBuildingFactory>(factory);
        // Enough for several builds: a building with a cost takes 10 of currency-1, and Double
        // also takes 1 of currency-2.
        inventory->Add<std::int32_t>("currency-1", 100, std::nullopt);
        inventory->Add<std::int32_t>("currency-2", 10, std::nullopt);
        controller = std::make_shared<BuildingCollectionController>(
            container->GetAllWithId<std::string, BuildingConfig>(), inventory, factory, buildingPopUp, levels.level);
        controller->Initialize();
    }

    // Runs x through the shared pipeline afresh on each call, so it shows the modifiers in force
    // at that moment.
    float MinerSpeed(float x) { return container->Get<IFloatPipeline>("MinerSpeed")->Process(x); }
    int Gold() { return inventory->GetStackableItemAmount<std::int32_t>("currency-1")->Value(); }

    Platform::Assets::AssetDatabase database;
    std::unique_ptr<Halvex::Bootstrapping::BootstrappingContainer> container;
    std::shared_ptr<RecordingSceneLoader> productionPopUp = std::make_shared<RecordingSceneLoader>();
    std::shared_ptr<RecordingSceneLoader> buildingPopUp = std::make_shared<RecordingSceneLoader>();
    std::shared_ptr<BuildingFactory> factory = std::make_shared<BuildingFactory>();
    Levels::Testing::LevelTestHarness levels;
    std::shared_ptr<Halvex::Inventory::InventoryItemCollection> inventory =
        std::make_shared<Halvex::Inventory::InventoryItemCollection>();
    // Declared last and so destroyed first, while the inventory, the level and the container it
    // was built with still exist.
    std::shared_ptr<BuildingCollectionController> controller;
};

TEST_F(BuildingTest, ModifiersOfSeveralBuildingsApplyInTheOrderTheyWereBuilt) {
    controller->Build("Plus", 0);
    controller->Build("Double", 1);
    EXPECT_FLOAT_EQ(MinerSpeed(1), 3.0f);  // (1 + 0.5) * 2
    // The reset empties slots 0 and 1, so the same two buildings can go up again in the opposite
    // order.
    levels.level->DebugLevelReset();
    EXPECT_FLOAT_EQ(MinerSpeed(1), 1.0f);
    controller->Build("Double", 0);
    controller->Build("Plus", 1);
    EXPECT_FLOAT_EQ(MinerSpeed(1), 2.5f);  // 1 * 2 + 0.5
    // Four builds at 10 each: 100 - 40 = 60. The reset gives nothing back.
    EXPECT_EQ(Gold(), 60);
}

TEST_F(BuildingTest, ALevelResetTearsEveryBuildingDownInSlotOrderAndLeavesOtherProcessors) {
    // Added before the buildings, so it runs ahead of their modifiers, and it must still be there
    // after the reset.
    auto other =
        container->Get<IFloatPipeline>("MinerSpeed")
            ->AddProcessor([](float x) { return x + 100; }, Platform::Reactive::Empty<Platform::Runtime::Unit>());
    // Slot 40 is filled before slot 3, so a teardown in build order would report 40 first and can
    // be told from one in slot order.
    controller->Build("Double", 40);
    controller->Build("Plus", 3);
    std::vector<std::string> disposed;
    std::vector<Platform::Reactive::DisposablePtr> watches;
    for (int index : {3, 40}) {
        // The index is captured by value because the loop variable changes. Notifications that
        // carry a building are skipped, leaving just those of slots becoming empty.
        watches.push_back(controller->GetBuilding(index)->Subscribe([&, index](const BuildingPtr& building) {
            if (!building) disposed.push_back(std::to_string(index));
        }));
    }
    EXPECT_FLOAT_EQ(MinerSpeed(0), 200.5f);  // (0 + 100) * 2 + 0.5
    levels.level->DebugLevelReset();
    EXPECT_EQ(disposed, (std::vector<std::string>{"3", "40"}));
    for (int index = 0; index < IBuildingCollectionController::SlotCount; ++index) {
        EXPECT_EQ(controller->GetBuilding(index)->Value(), nullptr) << index;
    }
    // Only the other processor is left: 0 + 100.
    EXPECT_FLOAT_EQ(MinerSpeed(0), 100.0f);
    EXPECT_EQ(factory->PooledCount(), 2u);
}

TEST_F(BuildingTest, BuildChecksTheSlotBeforeItChargesAndAShortfallChangesNothing) {
    // Both indexes lie outside the slots, one below and one above. Building, reading a slot and
    // opening the pop-up must all refuse them.
    for (int index : {-1, 100}) {
        try {
            controller->Build("Plus", index);
            ADD_FAILURE() << index;
        } catch (const Platform::Runtime::ArgumentOutOfRangeException& error) {
            EXPECT_NE(std::string(error.what()).find("index"), std::string::npos);
        }
        EXPECT_THROW(controller->GetBuilding(index), Platform::Runtime::ArgumentOutOfRangeException);
        EXPECT_THROW(controller->OpenBuildingPopUp(index), Platform::Runtime::ArgumentOutOfRangeException);
    }
    // Plus was affordable in both attempts, so an untouched 100 shows that the index is checked
    // before the charge.
    EXPECT_EQ(Gold(), 100);

    controller->OpenBuildingPopUp(5);
    controller->Build("Plus", 5);
    // A successful build closes the pop-up. The shortfall further down must leave it open.
    EXPECT_EQ(buildingPopUp->unloads, 1);
    try {
        controller->Build("Plus", 5);
        ADD_FAILURE();
    } catch (const Platform::Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Building already exists at this index");
    }
    // Only the first build was paid for: 100 - 10 = 90. The refused one in the occupied slot cost
    // nothing.
    EXPECT_EQ(Gold(), 90);

    // Takes away all of currency-2, so Double's 10 of currency-1 can be paid but its 1 of
    // currency-2 cannot. The cost has to be taken whole or not at all.
    inventory->Remove<std::int32_t>("currency-2", 10, std::nullopt);
    controller->OpenBuildingPopUp(6);
    controller->Build("Double", 6);  // gold is there, the gem is not
    EXPECT_EQ(controller->GetBuilding(6)->Value(), nullptr);
    EXPECT_EQ(Gold(), 90);
    EXPECT_TRUE(buildingPopUp->isOpen);
    // An id without a config throws, unlike a shortfall, which returns quietly with the slot still
    // empty.
    EXPECT_THROW(controller->Build("Nowhere", 7), Platform::Runtime::KeyNotFoundException);
}

TEST_F(BuildingTest, OpeningThePopUpChoosesTheSlotAndClearsTheChoice) {
    ASSERT_EQ(controller->AvailableBuildingConfigs().size(), 3u);
    EXPECT_EQ(controller->AvailableBuildingConfigs()[0]->Id, "Plus");
    // Selected before the pop-up opens, so the null read afterwards shows that opening cleared the
    // choice.
    controller->SelectBuildingConfig(controller->AvailableBuildingConfigs()[1]);
    controller->OpenBuildingPopUp(42);
    EXPECT_EQ(controller->SelectedBuildingIndex(), 42);
    EXPECT_EQ(controller->SelectedBuildingConfig()->Value(), nullptr);
    EXPECT_EQ(buildingPopUp->loads, 1);
    controller->SelectBuildingConfig(controller->AvailableBuildingConfigs()[1]);
    EXPECT_EQ(controller->SelectedBuildingConfig()->Value()->Id, "Double");
}

TEST_F(BuildingTest, OnlyTheCharacterProductionBuildingOpensAPopUpAndOnePoolServesEveryId) {
    controller->Build("CharacterProduction", 0);
    controller->Build("Plus", 1);
    // Plus is clicked first, so a count of zero shows that a click on another kind of building
    // leaves the production pop-up closed.
    controller->GetBuilding(1)->Value()->OnClicked();
    EXPECT_EQ(productionPopUp->loads, 0);
    controller->GetBuilding(0)->Value()->OnClicked();
    EXPECT_EQ(productionPopUp->loads, 1);
    EXPECT_FLOAT_EQ(container->Get<IFloatPipeline>("CharacterProductionCapacity")->Process(0), 2.0f);

    // A raw pointer is enough, as it is only compared to recognise the object when the pool hands
    // it out again.
    const IBuilding* first = controller->GetBuilding(0)->Value().get();
    // The reset returns slot 0's building and then slot 1's. The pool gives back the latest first,
    // so slot 9 gets the one from slot 1 and slot 10 gets the one held in first.
    levels.level->DebugLevelReset();
    controller->Build("Double", 9);  // the last returned building comes back first
    EXPECT_EQ(controller->GetBuilding(9)->Value()->Config()->Id, "Double");
    EXPECT_NE(controller->GetBuilding(9)->Value().get(), first);
    controller->Build("Plus", 10);
    EXPECT_EQ(controller->GetBuilding(10)->Value().get(), first);
    // The object that added 2 to the capacity now serves as Plus, so nothing of its earlier config
    // may still be in force.
    EXPECT_FLOAT_EQ(container->Get<IFloatPipeline>("CharacterProductionCapacity")->Process(0), 0.0f);
}

// Gives the producer one pipeline per currency. Only currency-1 has a rate, 2.5 units a second, or
// one unit every 0.4 seconds; the others stay at zero.
class IdleCurrencyProducerTest : public ::testing::Test {
protected:
    IdleCurrencyProducerTest() {
        for (const char* id : {"currency-1", "currency-2", "currency-3", "currency-4", "currency-5", "currency-6"}) {
            auto pipeline = std::make_shared<FloatPipeline>();
            pipelines.TryAdd(ProcessingPipelineIds::GetCurrencyProductionPerSecond(id), pipeline);
        }
        // The processor reads the rate when it runs, and the observable announces changes, so a
        // test can alter the rate between ticks with SetValue.
        rateHandle = Pipeline("currency-1")
                         ->AddProcessor([this](float x) { return x + rate->Value(); },
                                        Platform::Reactive::AsUnitObservable(rate));
        producer = std::make_shared<IdleCurrencyProducer>(pipelines, inventory);
    }

    // The lookup result is dereferenced directly, so the currency must be one of the six added in
    // the constructor.
    const std::shared_ptr<IFloatPipeline>& Pipeline(const char* currency) {
        return *pipelines.Find(ProcessingPipelineIds::GetCurrencyProductionPerSecond(currency));
    }
    int Amount(const char* currency) { return inventory->GetStackableItemAmount<std::int32_t>(currency)->Value(); }
    float Progress(const char* currency) {
        return (*producer->ProgressToNextProduction().Find(std::string(currency)))->Value();
    }

    FloatPipelinesById pipelines;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<float>> rate =
        std::make_shared<Platform::Reactive::ReactiveProperty<float>>(2.5f);
    Platform::Reactive::DisposablePtr rateHandle;
    std::shared_ptr<Halvex::Inventory::InventoryItemCollection> inventory =
        std::make_shared<Halvex::Inventory::InventoryItemCollection>();
    // Built in the constructor body, after the pipelines have been filled.
    std::shared_ptr<IdleCurrencyProducer> producer;
};

TEST_F(IdleCurrencyProducerTest, ALongFrameAddsSeveralUnitsOneByOneAndKeepsTheRemainder) {
    std::vector<int> adds;
    auto subscription = inventory->ObserveAdd()->Subscribe([&](const Halvex::Inventory::InventoryItemEvent& event) {
        auto stack =
            std::dynamic_pointer_cast<const Halvex::Inventory::IStackableInventoryItem<std::int32_t>>(event.Item);
        // An item that is not an integer stack is recorded as -1, so it spoils the comparison
        // below instead of going unnoticed.
        adds.push_back(stack ? stack->Amount() : -1);
    });
    // One second at 2.5 a second makes 2.5 units: two are added, each as its own event, and half a
    // unit stays as progress.
    producer->Tick(1.0f);
    EXPECT_EQ(Amount("currency-1"), 2);
    EXPECT_EQ(adds, (std::vector<int>{1, 1}));
    EXPECT_NEAR(Progress("currency-1"), 0.5f, 1e-5f);
    EXPECT_EQ(Amount("currency-2"), 0);
    EXPECT_EQ(Progress("currency-2"), 0.0f);
}

TEST_F(IdleCurrencyProducerTest, ARateOfZeroFreezesTheAccumulatorAndItsProgress) {
    // Half of the 0.4 second interval, so progress is 0.5 and nothing is paid yet.
    producer->Tick(0.2f);
    EXPECT_NEAR(Progress("currency-1"), 0.5f, 1e-5f);
    rate->SetValue(0.0f);
    // Five seconds at rate zero neither add to the accumulator nor clear it. The last 0.2 seconds
    // then complete the interval and pay exactly one unit.
    producer->Tick(5.0f);
    EXPECT_EQ(Amount("currency-1"), 0);
    EXPECT_NEAR(Progress("currency-1"), 0.5f, 1e-5f);  // the view changes only with the accumulator
    rate->SetValue(2.5f);
    producer->Tick(0.2f);
    EXPECT_EQ(Amount("currency-1"), 1);
}

TEST_F(IdleCurrencyProducerTest, AnUnboundedRateCannotStallTheFrame) {
    // Taking such a tiny interval off ten million seconds leaves a float unchanged, so a loop
    // paying unit by unit would not end. The units due, about 3e45, are also beyond the range of a
    // float. The test asks just that the tick returns and progress stays between 0 and 1.
    rate->SetValue(3.0e38f);  // 1 / rate is far below the accumulator's precision
    producer->Tick(1.0e7f);   // returns
    EXPECT_GE(Progress("currency-1"), 0.0f);
    EXPECT_LE(Progress("currency-1"), 1.0f);
}

}  // namespace
}  // namespace Halvex::Cragwight::Buildings
