/*
 * Drives level upgrades end to end: a JSON config goes through an asset database, becomes an
 * upgrade acting on two number pipelines, and is paid for with soft currency from an inventory.
 * The fixture wires these parts, and its tests create upgrades on top, mostly through one helper.
 * Effects are read by pushing a number through a pipeline rather than by looking at processors.
 * Levels count from 0, and the cost stored at a level is the price of reaching it. The last test
 * works without the fixture and expects inconsistent configs to fail while loading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/upgrades/ILevelUpgradeExtensions.h"
#include "game/upgrades/LevelUpgradeKinds.h"
#include "game/upgrades/ProcessingPipelineLevelUpgrade.h"
#include "game/upgrades/ProcessingPipelineLevelUpgradeConfigReactiveAsset.h"
#include "inventory/collection/InventoryItemCollection.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "toolkit/pipelines/ProcessingPipeline.h"

namespace Halvex::Cragwight::LevelUpgrades {
namespace {

using Config = ProcessingPipelineLevelUpgradeConfig;
using Pipeline = ProcessingPipelines::ProcessingPipeline<BigNumber>;

// Four levels of (income, frequency), each level costing level x 10 coins.
constexpr const char* FourLevels = R"({
    "kind": "ProcessingPipelineLevelUpgradeConfigReactiveAsset", "Id": "Cart", "UseDefaultValue": true,
    "DefaultValue": {"kind": "ProcessingPipelineLevelUpgradeConfig",
    "ProcessingPipelineIds": ["Income-Cart", "IncomeFrequency-Cart"],
    "Types": ["Additive", "Multiplier"],
    "Levels": [
        {"Values": [{"Coefficient": 1}, {"Coefficient": 1}]},
        {"Values": [{"Coefficient": 2}, {"Coefficient": 2}],
         "Cost": {"bigNumberItems": [{"Id": "soft-currency", "Amount": {"Coefficient": 10}}]}},
        {"Values": [{"Coefficient": 3}, {"Coefficient": 3}],
         "Cost": {"bigNumberItems": [{"Id": "soft-currency", "Amount": {"Coefficient": 20}}]}},
        {"Values": [{"Coefficient": 5, "Exponent": 1}, {"Coefficient": 4}],
         "Cost": {"bigNumberItems": [{"Id": "soft-currency", "Amount": {"Coefficient": 30}}]}}]}})";

// GoogleTest builds a new fixture for each test, so every test starts with an empty inventory and
// pipelines that no upgrade has touched yet.
class LevelUpgradeTest : public ::testing::Test {
protected:
    // Runs after the members below are constructed. The kinds are registered before the load
    // because the JSON names its types by kind, and the two pipeline keys must match the
    // ProcessingPipelineIds in that JSON.
    LevelUpgradeTest() {
        engine.Log().AddSink(log);
        RegisterLevelUpgradeKinds(database.Kinds());
        database.LoadFromString("upgrades/Cart", FourLevels);
        config = database.Get<ProcessingPipelineLevelUpgradeConfigReactiveAsset>("upgrades/Cart")->Value();
        pipelines.TryAdd(std::string("Income-Cart"), income);
        pipelines.TryAdd(std::string("IncomeFrequency-Cart"), frequency);
    }

    // Upgrades made in one test share the config, the inventory and both pipelines, so two live
    // ones stack their effects. Tests that make several in a row dispose the previous one first.
    // The level may lie outside the config; Initialize is a separate step after construction.
    std::shared_ptr<ProcessingPipelineLevelUpgrade> Make(std::int32_t level) {
        auto upgrade = std::make_shared<ProcessingPipelineLevelUpgrade>("Cart", level, config, inventory, pipelines);
        upgrade->Initialize();
        return upgrade;
    }

    BigNumber Coins() { return inventory->GetStackableItemAmount<BigNumber>("soft-currency")->Value(); }

    // Standard error is off because some tests provoke warnings on purpose; the capture sink below
    // counts them instead.
    Platform::Engine::Engine engine{{.LogToStandardError = false}};
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = std::make_shared<Platform::Engine::CaptureLogSink>();
    Platform::Assets::AssetDatabase database;
    std::shared_ptr<Config> config;
    std::shared_ptr<Halvex::Inventory::InventoryItemCollection> inventory =
        std::make_shared<Halvex::Inventory::InventoryItemCollection>();
    // Kept as members besides being in the id map, so that tests can feed numbers straight into
    // them.
    std::shared_ptr<Pipeline> income = std::make_shared<Pipeline>();
    std::shared_ptr<Pipeline> frequency = std::make_shared<Pipeline>();
    BigNumberPipelinesById pipelines;
};

TEST_F(LevelUpgradeTest, UpgradingChargesTheNextLevelAndSwitchesEveryPipelineAtOnce) {
    auto upgrade = Make(0);
    // Four levels with indices 0 to 3, so the maximum is 3, not 4.
    EXPECT_EQ(upgrade->MaxLevel()->Value(), 3);
    // Income is additive, so an input of 0 shows the added amount alone. Frequency is a multiplier
    // and needs a nonzero input: 3 * 1 = 3 now, 3 * 2 = 6 after the upgrade.
    EXPECT_EQ(income->Process(BigNumber(0)), BigNumber(1));
    EXPECT_EQ(frequency->Process(BigNumber(3)), BigNumber(3));

    EXPECT_FALSE(upgrade->TryUpgrade());  // nothing to pay with
    EXPECT_EQ(upgrade->CurrentLevel()->Value(), 0);

    // 15 coins cover the 10 for level 1 and leave 5, too few for the 20 of level 2, so the second
    // attempt below must fail without touching the balance or the level.
    inventory->Add<BigNumber>("soft-currency", BigNumber(15), std::nullopt);
    EXPECT_TRUE(upgrade->TryUpgrade());
    EXPECT_EQ(upgrade->CurrentLevel()->Value(), 1);
    EXPECT_EQ(Coins(), BigNumber(5));
    EXPECT_EQ(income->Process(BigNumber(0)), BigNumber(2));
    EXPECT_EQ(frequency->Process(BigNumber(3)), BigNumber(6));

    EXPECT_FALSE(upgrade->TryUpgrade());  // 5 of 20
    EXPECT_EQ(Coins(), BigNumber(5));
    EXPECT_EQ(upgrade->CurrentLevel()->Value(), 1);
}

TEST_F(LevelUpgradeTest, TheMaximumLevelChargesNothingAndHasNoNextCost) {
    auto upgrade = Make(3);
    // More coins than any level costs, so the refusal can only come from being at the last level.
    inventory->Add<BigNumber>("soft-currency", BigNumber(100), std::nullopt);
    EXPECT_FALSE(upgrade->TryUpgrade());
    EXPECT_EQ(Coins(), BigNumber(100));
    EXPECT_EQ(income->Process(BigNumber(0)), BigNumber(5, 1));

    std::vector<std::vector<Halvex::Inventory::InventoryItemPtr>> costs;
    std::vector<bool> atMax;
    // Both observables deliver their current value on subscribing and again when the level
    // changes. At level 3 the cost is empty and the maximum flag true; after the reset to 0 the
    // next cost is that of level 1 and the flag is false.
    auto a = ILevelUpgradeExtensions::GetCostForNextLevel(upgrade)->Subscribe(
        [&](const std::vector<Halvex::Inventory::InventoryItemPtr>& cost) { costs.push_back(cost); });
    auto b = ILevelUpgradeExtensions::IsMaxLevel(upgrade)->Subscribe([&](bool value) { atMax.push_back(value); });
    upgrade->Reset();
    EXPECT_EQ(upgrade->CurrentLevel()->Value(), 0);
    EXPECT_EQ(Coins(), BigNumber(100));  // no refund
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_TRUE(costs[0].empty());
    ASSERT_EQ(costs[1].size(), 1u);
    EXPECT_EQ(costs[1][0], upgrade->GetCostForLevel(1)[0]);
    EXPECT_EQ(atMax, (std::vector<bool>{true, false}));
}

TEST_F(LevelUpgradeTest, ASavedLevelStartsThereWithoutChargingAndOneOutsideTheLevelsIsClampedAndLogged) {
    inventory->Add<BigNumber>("soft-currency", BigNumber(100), std::nullopt);
    auto saved = Make(2);
    EXPECT_EQ(saved->CurrentLevel()->Value(), 2);
    EXPECT_EQ(Coins(), BigNumber(100));
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Warning), 0u);
    // Takes its processors off the pipelines; otherwise level 2's +3 would be added to the income
    // readings in the loop.
    saved->Dispose();

    struct Case {
        std::int32_t saved;
        std::int32_t expected;
    };
    // One level too high, one negative, and the largest 32-bit value, where adding 1 to the level
    // before checking it would overflow.
    for (Case c : {Case{7, 3}, Case{-1, 0}, Case{2147483647, 3}}) {
        // Resets the count so that the single warning expected below belongs to this case alone.
        log->Clear();
        auto upgrade = Make(c.saved);
        EXPECT_EQ(upgrade->CurrentLevel()->Value(), c.expected) << c.saved;
        EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Warning), 1u) << c.saved;
        // The processors read a valid level.
        EXPECT_EQ(income->Process(BigNumber(0)), c.expected == 3 ? BigNumber(5, 1) : BigNumber(1)) << c.saved;
        // Without this, the second case would read level 0 on top of the level 3 amount left by
        // the first.
        upgrade->Dispose();
    }
    // Asking for a cost does not clamp as the starting level does: outside 0 to 3 it throws. The
    // upgrade is already disposed here and still answers.
    EXPECT_THROW(saved->GetCostForLevel(4), Platform::Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(saved->GetCostForLevel(-1), Platform::Runtime::ArgumentOutOfRangeException);
}

TEST_F(LevelUpgradeTest, UpgradesOnOnePipelineApplyInTheOrderTheyWereAddedAndLeaveOnDispose) {
    auto first = Make(1);  // +2 on income
    // A config built in code instead of loaded: one level, one target and no cost, which is enough
    // for an upgrade that stays at level 0.
    auto doubling = std::make_shared<Config>();
    doubling->ProcessingPipelineIds = {"Income-Cart"};
    doubling->Types = {Config::Type::Multiplier};
    doubling->Levels.resize(1);
    doubling->Levels[0].Values = {BigNumber(2)};
    auto second = std::make_shared<ProcessingPipelineLevelUpgrade>("Doubling", 0, doubling, inventory, pipelines);
    second->Initialize();
    // The input of 1 makes the order visible: doubling first would give 1 * 2 + 2 = 4 instead of
    // 6.
    EXPECT_EQ(income->Process(BigNumber(1)), BigNumber(6));  // (1 + 2) * 2
    first->Dispose();
    // Only the doubling is left, 1 * 2 = 2; once that goes too, the input comes back unchanged.
    EXPECT_EQ(income->Process(BigNumber(1)), BigNumber(2));
    second->Dispose();
    EXPECT_EQ(income->Process(BigNumber(1)), BigNumber(1));
}

TEST_F(LevelUpgradeTest, ALevelChangeAnnouncesAnUpdateOfEveryTargetPipeline) {
    auto upgrade = Make(0);
    int updates = 0;
    // Subscribed after Make, so whatever Initialize announces is not counted. The exact count of 1
    // also rules out repeated announcements for a single level change.
    auto subscription = income->OnUpdated()->Subscribe([&](const Platform::Runtime::Unit&) { ++updates; });
    inventory->Add<BigNumber>("soft-currency", BigNumber(10), std::nullopt);
    ASSERT_TRUE(upgrade->TryUpgrade());
    EXPECT_EQ(updates, 1);
}

TEST_F(LevelUpgradeTest, CanAffordLooksAtTheCostOfTheLevelReached) {
    auto upgrade = Make(1);
    std::vector<bool> values;
    // The first false arrives on subscribing, with an empty inventory.
    auto subscription =
        ILevelUpgradeExtensions::CanAfford(upgrade, inventory)->Subscribe([&](bool value) { values.push_back(value); });
    // Adding coins alone emits nothing, or a true would appear in the list. The second false comes
    // with the level change, and shows that payment is taken first: 20 coins still held against a
    // cost of 20 would read true.
    inventory->Add<BigNumber>("soft-currency", BigNumber(20), std::nullopt);
    ASSERT_TRUE(upgrade->TryUpgrade());  // pays 20 for level 2; 0 left, level 2 costs 20
    EXPECT_EQ(values, (std::vector<bool>{false, false}));
}

TEST(LevelUpgradeConfig, InconsistentConfigurationsAreRefusedAtLoadNamingTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // In order: fewer types than pipelines, no levels at all, a later level with a missing value,
    // and a type name that does not exist.
    const Case cases[] = {
        {R"({"kind": "ProcessingPipelineLevelUpgradeConfig", "ProcessingPipelineIds": ["a", "b"],
             "Types": ["Additive"], "Levels": [{"Values": [{"Coefficient": 1}, {"Coefficient": 1}]}]})",
         "Types: has 1 entries for 2 pipeline ids"},
        {R"({"kind": "ProcessingPipelineLevelUpgradeConfig", "ProcessingPipelineIds": ["a"],
             "Types": ["Additive"], "Levels": []})",
         "Levels: must hold at least level 0"},
        {R"({"kind": "ProcessingPipelineLevelUpgradeConfig", "ProcessingPipelineIds": ["a"],
             "Types": ["Additive"], "Levels": [{"Values": [{"Coefficient": 1}]}, {"Values": []}]})",
         "Levels[1].Values: has 0 values for 1 pipeline ids"},
        {R"({"kind": "ProcessingPipelineLevelUpgradeConfig", "ProcessingPipelineIds": ["a"],
             "Types": ["Subtractive"], "Levels": [{"Values": [{"Coefficient": 1}]}]})",
         "Subtractive"},
    };
    for (const Case& c : cases) {
        // A new database per case, so a failed load cannot affect the next one.
        Platform::Assets::AssetDatabase database;
        RegisterLevelUpgradeKinds(database.Kinds());
        try {
            // Each case holds only the inner config; the text around it makes it the DefaultValue
            // of an asset, and the final brace closes that asset.
            database.LoadFromString(
                "upgrades/Bad", std::string(R"({"kind": "ProcessingPipelineLevelUpgradeConfigReactiveAsset", "Id": "B",
                                                "DefaultValue": )") +
                                    c.json + "}");
            ADD_FAILURE() << "loaded: " << c.message;
        } catch (const Platform::Runtime::Exception& error) {
            // Matches a part of the message, so the loader may put context around it. An exception
            // of another type is not caught here and fails the test.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Halvex::Cragwight::LevelUpgrades
