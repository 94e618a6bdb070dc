#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "core/ticks/CompositeTickable.h"
#include "game/characters/CharacterSpawner.h"
#include "game/day_time/DayTimeController.h"
#include "game/defence/enemies/IEnemy.h"
#include "game/ids/ItemIds.h"
#include "game/levels/ILevelController.h"
#include "game/save_records/GameSaveData.h"
#include "game/saving/GameSaveDataController.h"
#include "game/upgrades/ILevelUpgrade.h"
#include "game_presentation/startup/GameRunSummary.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "platform/sdk/dependencies/DependencyChecker.h"
#include "platform/sdk/performance/PerformanceTuner.h"
#include "platform/sdk/social/SocialSdk.h"
#include "platform/serialization/PackedSerialization.h"
#include "scenes_ui/scene_management/IPageSceneController.h"
#include "scenes_ui/scene_management/ISceneLoader.h"
#include "services/ads/IRewardedAd.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/sessions/ISessionProvider.h"
#include "tests/game_presentation/startup/StartUpHarness.h"

namespace Halvex::Cragwight::Bootstrapping::Testing {
namespace {

using Container = Halvex::Bootstrapping::BootstrappingContainer;
using Saving::GameSaveData;

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteSave(const std::filesystem::path& folder, const GameSaveData& save) {
    const std::vector<std::uint8_t> bytes = Platform::Serialization::ToPackedBytes(save);
    std::ofstream out(folder / "data.save", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The bindings of the start-up's own steps, each as "<type> <key>": the
// pre-bound configuration defaults of the content come first and are left
// out.
std::vector<std::string> StepBindings(const Container& container) {
    std::vector<std::string> listing;
    bool started = false;
    for (const auto& entry : container.Bindings()) {
        started = started || entry.Type.Name() == "CompositeTickable";
        if (started) listing.push_back(entry.Type.Name() + (entry.Key.empty() ? "" : " " + entry.Key));
    }
    return listing;
}

class StartUpTest : public ::testing::Test {
protected:
    TemporaryFolder data;
};

// The whole start-up over the shipped content: every binding in the
// composition root's order, the scenes in the order they load, and the
// first write of the save at the end of the frame in which the save
// controller was initialized.
TEST_F(StartUpTest, AFirstLaunchBindsEveryServiceInOrderLoadsTheScenesAndWritesTheSaveOnce) {
    StartUpHarness harness(data.Path());
    const std::filesystem::path save = data.Path() / "data.save";
    std::int64_t initializedInFrame = -1;
    bool savedBeforeTheFrameEnded = true;
    auto subscription = harness.startUp->Runner()->IsBootstrapped()->Subscribe([&](bool bootstrapped) {
        if (!bootstrapped) return;
        initializedInFrame = harness.engine.Time().FrameCount();
        savedBeforeTheFrameEnded = std::filesystem::exists(save);
    });
    std::int64_t writtenAfterFrame = -1;
    harness.Start();
    ASSERT_TRUE(harness.StepUntil([&] {
        if (harness.startUp->IsWaitingForTerms() && !harness.accepted) {
            EXPECT_FALSE(harness.startUp->Runner()->IsBootstrapped()->Value());
            harness.startUp->AcceptTerms();
            harness.accepted = true;
        }
        if (writtenAfterFrame < 0 && std::filesystem::exists(save)) {
            writtenAfterFrame = harness.engine.Time().FrameCount();
        }
        return harness.startUp->IsComplete();
    }));
    subscription->Dispose();

    EXPECT_FALSE(savedBeforeTheFrameEnded);
    EXPECT_EQ(writtenAfterFrame, initializedInFrame);
    EXPECT_EQ(harness.log->Count(Platform::Engine::LogLevel::Error), 0u);
    EXPECT_EQ(harness.log->Count(Platform::Engine::LogLevel::Exception), 0u);

    const std::vector<std::string> scenes{"s_Launch",           "s_Bootstrap", "s_Loading",
                                          "s_AcceptTerms",      "s_EmptyPage", "s_OverlayText",
                                          "s_OfferHUD",         "s_TopBar",    "s_ScreenEffectsOverlay",
                                          "s_SceneTransitions", "s_Game",      "s_GameHUD"};
    EXPECT_EQ(harness.startUp->LoadedScenes(), scenes);

    const Container& container = *harness.startUp->Runner()->Container();
    const std::vector<std::string> expected{
        "CompositeTickable",
        // The independent objects.
        "PreferencesController", "IActionQueue", "IPooledReactiveAssetReferenceComponentsManager", "ISignalBus",
        "IOverlayTextController", "ITimeProvider", "ITooltipController", "IHapticsEnabledController",
        "AudioSourceFactory", "IAudioController", "IDeserializerFromPath", "ISerializerToPath",
        // The pipelines (the global-income stage of the income pipeline is
        // the one IDisposable).
        "IProcessingPipeline<Halvex::BigNumber> GlobalIncome",
        "IProcessingPipeline<Halvex::BigNumber> Income-CiderCart",
        "IProcessingPipeline<Halvex::BigNumber> IncomeFrequency-CiderCart", "IDisposable",
        "IProcessingPipeline<float> MinerSpeed", "IProcessingPipeline<float> CollectorSpeed",
        "IProcessingPipeline<float> CharacterProducedPerSecond",
        "IProcessingPipeline<float> CharacterProductionCapacity",
        "IProcessingPipeline<float> currency-1ProductionPerSecond",
        "IProcessingPipeline<float> currency-2ProductionPerSecond",
        "IProcessingPipeline<float> currency-3ProductionPerSecond",
        "IProcessingPipeline<float> currency-4ProductionPerSecond",
        "IProcessingPipeline<float> currency-5ProductionPerSecond",
        "IProcessingPipeline<float> currency-6ProductionPerSecond",
        // The save, the player id, sessions.
        "GameSaveData", "string SDKUserId", "ISessionProvider",
        // The scene catalogue.
        "PopUpSceneController", "IPageSceneController", "IScreenTransition LevelTransition", "IScene s_EmptyPage",
        "IScene s_ShopPage", "IScene s_IdlePopUp", "IScene s_SettingsPopUp", "IScene s_RewardsPopUp",
        "IScene s_CharacterProductionPopUp", "IScene s_BuildingPopUp", "IScene s_TurretPopUp", "IScene s_GameOverPopUp",
        "IScene s_PopUpBackground", "IScene s_OverlayText", "IScene s_OfferHUD", "IScene s_TopBar",
        "IScene s_ScreenEffectsOverlay", "IScene s_SceneTransitions", "IScene s_Game", "IScene s_GameHUD",
        "ISceneLoader s_EmptyPage", "ISceneLoader s_ShopPage", "ISceneLoader s_IdlePopUp",
        "ISceneLoader s_SettingsPopUp", "ISceneLoader s_RewardsPopUp", "ISceneLoader s_CharacterProductionPopUp",
        "ISceneLoader s_BuildingPopUp", "ISceneLoader s_TurretPopUp", "ISceneLoader s_GameOverPopUp",
        "HalvexSceneManager",
        // The inventory, the level upgrades, the daily rewards, income.
        "IInventoryItemPresentationProvider", "IInventoryItemCollection",
        "IFlyingIconsController SoftCurrencyFlyingIconsController", "IRewardsPopUpController",
        "InventorySaveDataController", "ILevelUpgrade CiderCart", "LevelUpgradesSaveDataController",
        "IDailyLoginRewardsController", "DailyLoginRewardsSaveDataController", "IIncomeGenerator CiderCart",
        // The game model.
        "AttackTargetSet", "TurretBulletOrigins AllTurretBulletOrigins",
        "IFactory<std::string, std::shared_ptr<Halvex::Cragwight::Characters::ICharacter> >",
        "IFactory<std::shared_ptr<Halvex::Cragwight::Mine::RockConfig const>, "
        "std::shared_ptr<Halvex::Cragwight::Mine::IRock> >",
        "IFactory<std::shared_ptr<Halvex::Cragwight::Mine::CollectibleGemConfig const>, Halvex::Cragwight::Mine::Cell, "
        "std::shared_ptr<Halvex::Cragwight::Mine::ICollectibleGem> >",
        "IFactory<std::string, std::shared_ptr<Halvex::Cragwight::Buildings::IBuilding> >",
        "IFactory<std::string, Platform::Engine::Vector2, std::shared_ptr<Halvex::Cragwight::Enemies::IEnemy> >",
        "IFactory<Platform::Engine::Vector2, Platform::Engine::Vector2, "
        "std::shared_ptr<Halvex::Cragwight::Attacks::IAttackSource>, "
        "std::shared_ptr<Halvex::Cragwight::Attacks::IAttackProjectile> >",
        "IFactory<std::string, int, Platform::Engine::Vector2, std::shared_ptr<Halvex::Cragwight::Turrets::ITurret> >",
        "CharacterConfig Miner", "CharacterConfig Collector", "IDayTimeController", "ILevelController",
        "IAttackTarget PlayerBaseAttackTarget", "IHealthController PlayerBaseHealth", "ICrystalBeetleController",
        "CrystalBeetleSpawnController", "IMineController", "IMinePathfinder", "IRockMineMarkerController",
        "IBuildingCollectionController", "IIdleCurrencyProducer", "ICharacterSpawner", "ITurretCollectionController",
        // The terms; the attribution SDK's step; analytics and ads.
        "AcceptTermsOfServiceController", "SingularController", "SingularAdsAnalyticsListener", "IAnalyticsService",
        "MaxAdProvider", "IRewardedAdProvider", "IRewardedAd InstantIncome", "IRewardedAd IncomeBuff",
        "IRewardedAd DoubleIdleIncome", "ITimedAdPlacement InstantIncome", "ITimedAdPlacementManager",
        "IIncomeBuffAdPlacement", "AdsWatchedCounter",
        // The save controllers, the game's orchestrator last; then the
        // runner's tick provider.
        "LevelSaveDataController", "MetaSaveDataController", "GameSaveDataController", "TickProvider"};
    EXPECT_EQ(StepBindings(container), expected);

    // The file is the live save tree.
    const auto controller = container.Get<Saving::GameSaveDataController>();
    const std::vector<std::uint8_t> bytes = ReadBytes(save);
    const auto written = Platform::Serialization::FromPackedBytes<GameSaveData>(std::span(bytes));
    EXPECT_TRUE(written == controller->GameSaveData());
    EXPECT_EQ(written.MetaSaveData->SessionCount, 1);
    EXPECT_EQ(written.MetaSaveData->SDKUserId, container.Get<std::string>("SDKUserId"));
}

// A first launch: every currency at zero, then the starting gold, which the
// level start grants again after zeroing the level currencies.
TEST_F(StartUpTest, AFirstLaunchStartsWithEveryCurrencyAndTheStartingGoldOnce) {
    StartUpHarness harness(data.Path());
    ASSERT_TRUE(harness.StartAndAcceptTerms());
    const Container& container = *harness.startUp->Runner()->Container();
    auto inventory = container.Get<Halvex::Inventory::IInventoryItemCollection>();
    EXPECT_EQ(inventory->GetAllItems().size(), 8u);
    EXPECT_EQ(inventory->GetStackableItemAmount<std::int32_t>(ItemIds::Currencies::Gold)->Value(), 60);
    EXPECT_EQ(container.Get<SessionManagement::ISessionProvider>()->SessionCount()->Value(), 1);
    EXPECT_EQ(container.Get<Levels::ILevelController>()->Level()->Value(), 1);

    // The tick loop: the bound tickables in binding order, then what the
    // models made at run time (the starting miner and collector).
    std::vector<const Ticks::ITickable*> bound;
    for (const auto& tickable : container.GetAllOfType<Ticks::ITickable>()) {
        if (tickable.get() != container.Get<Ticks::CompositeTickable>().get()) bound.push_back(tickable.get());
    }
    std::vector<const Ticks::ITickable*> ticked;
    for (const auto& tickable : *container.Get<Ticks::CompositeTickable>()) ticked.push_back(tickable.get());
    ASSERT_GE(ticked.size(), bound.size() + 2);
    EXPECT_TRUE(std::equal(bound.begin(), bound.end(), ticked.begin()));
    const auto spawner =
        std::dynamic_pointer_cast<Characters::CharacterSpawner>(container.Get<Characters::ICharacterSpawner>());
    ASSERT_TRUE(spawner);
    const auto& workers = spawner->AllActiveCharacters();
    ASSERT_EQ(workers.size(), 2u);
    for (const auto& worker : workers) {
        const auto* asTickable = dynamic_cast<const Ticks::ITickable*>(worker.get());
        EXPECT_NE(std::find(ticked.begin() + static_cast<std::ptrdiff_t>(bound.size()), ticked.end(), asTickable),
                  ticked.end());
    }
}

// A save with stacks of other ids and upgrade levels of ids without a
// config: only the eight currencies and the configured upgrades take them.
TEST_F(StartUpTest, ASavedGameContinuesWithOnlyWhatTheStartUpKnows) {
    GameSaveData save;
    save.CreateIfNull();
    save.MetaSaveData->SessionCount = 4;
    save.LevelSaveData->Level = 2;
    save.InventorySaveData->IntStackableItemAmounts.Set("hard-currency", 7);
    save.InventorySaveData->IntStackableItemAmounts.Set("currency-9", 5);
    save.InventorySaveData->BigNumberStackableItemAmounts.Set("soft-currency", {1.5f, 1});
    save.LevelUpgradesSaveData->LevelsPerId.Set("CiderCart", 3);
    save.LevelUpgradesSaveData->LevelsPerId.Set("NoSuchUpgrade", 2);
    WriteSave(data.Path(), save);

    StartUpHarness harness(data.Path());
    // The terms were never accepted in this folder: the screen asks.
    ASSERT_TRUE(harness.StartAndAcceptTerms());
    EXPECT_TRUE(harness.accepted);
    const Container& container = *harness.startUp->Runner()->Container();
    auto inventory = container.Get<Halvex::Inventory::IInventoryItemCollection>();
    EXPECT_EQ(inventory->GetAllItems().size(), 8u);
    EXPECT_EQ(inventory->GetItem("currency-9"), nullptr);
    EXPECT_EQ(inventory->GetStackableItemAmount<std::int32_t>("hard-currency")->Value(), 7);
    EXPECT_EQ(inventory->GetStackableItemAmount<BigNumber>("soft-currency")->Value(), BigNumber(1.5f, 1));
    // Not a first launch: the starting gold comes from the level start alone.
    EXPECT_EQ(inventory->GetStackableItemAmount<std::int32_t>(ItemIds::Currencies::Gold)->Value(), 60);
    EXPECT_EQ(container.Get<LevelUpgrades::ILevelUpgrade>("CiderCart")->CurrentLevel()->Value(), 3);
    EXPECT_FALSE(container.HasValue<LevelUpgrades::ILevelUpgrade>("NoSuchUpgrade"));
    EXPECT_EQ(container.Get<Levels::ILevelController>()->Level()->Value(), 2);
    EXPECT_EQ(container.Get<SessionManagement::ISessionProvider>()->SessionCount()->Value(), 5);
}

// The player may read the terms for as long as they like: the entry step
// never times out, so the start-up is not restarted under them.
TEST_F(StartUpTest, WaitingAtTheTermsOutlastsTheStartUpTimeout) {
    StartUpHarness harness(data.Path());
    harness.Start();
    ASSERT_TRUE(harness.StepUntil([&] { return harness.startUp->IsWaitingForTerms(); }));
    for (int frame = 0; frame < 60 * 90; ++frame) harness.Step();
    EXPECT_TRUE(harness.startUp->IsWaitingForTerms());
    EXPECT_EQ(harness.startUp->Runner()->RetryCount()->Value(), 0);
    harness.startUp->AcceptTerms();
    EXPECT_TRUE(harness.StepUntil([&] { return harness.startUp->IsComplete(); }));
}

// A back end that cannot resolve its dependencies is logged and the game
// starts; a check that throws fails the run, which starts again from the
// beginning (terms and all, but they are remembered now).
TEST_F(StartUpTest, TheBackEndCheckLogsABadStatusAndAFailingCheckRestartsTheStartUp) {
    {
        StartUpHarness harness(data.Path());
        Platform::Sdk::Dependencies::DependencyChecker::Of(harness.engine)
            .SetOutcome(Platform::Sdk::Dependencies::DependencyStatus::UnavailableMissing);
        ASSERT_TRUE(harness.StartAndAcceptTerms());
        EXPECT_TRUE(harness.log->Contains(Platform::Engine::LogLevel::Error,
                                          "Could not resolve all Firebase dependencies: UnavailableMissing"));
    }
    StartUpHarness harness(data.Path());
    auto& checker = Platform::Sdk::Dependencies::DependencyChecker::Of(harness.engine);
    checker.SetFailure(std::make_exception_ptr(Platform::Runtime::InvalidOperationException("no back end")));
    harness.Start();
    ASSERT_TRUE(harness.StepUntil([&] { return harness.startUp->Runner()->RetryCount()->Value() == 1; }));
    EXPECT_FALSE(harness.startUp->IsWaitingForTerms());
    const auto& lines = Platform::Sdk::CrashReporter::Of(harness.engine).LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Retry bootstrap 1"), lines.end());
    checker.SetFailure(nullptr);
    ASSERT_TRUE(harness.StepUntil([&] { return harness.startUp->IsComplete(); }));
    EXPECT_EQ(checker.CheckCount(), 2);
    EXPECT_EQ(harness.startUp->Runner()->RetryCount()->Value(), 1);
}

// The attribution, social and telemetry SDKs start with the ad SDK: the
// attribution back-end hears the analytics events (the login first) and the
// revenue listener reports what every rewarded ad pays.
TEST_F(StartUpTest, TheAttributionSocialAndTelemetrySdksStartWithTheGame) {
    StartUpHarness harness(data.Path());
    ASSERT_TRUE(harness.StartAndAcceptTerms());
    const Container& container = *harness.startUp->Runner()->Container();
    auto& attribution = Platform::Sdk::Attribution::AttributionSdk::Of(harness.engine);
    EXPECT_EQ(attribution.InitializeCount(), 1);
    EXPECT_EQ(attribution.LiveObjects(), 1);
    EXPECT_EQ(attribution.CustomUserId(), container.Get<std::string>("SDKUserId"));
    ASSERT_FALSE(attribution.Events().empty());
    EXPECT_EQ(attribution.Events()[0].Name, "sngLogin");
    EXPECT_EQ(Platform::Sdk::Social::SocialSdk::Of(harness.engine).Activations(), 1);
    EXPECT_EQ(Platform::Sdk::Performance::PerformanceTuner::Of(harness.engine).StartCount(), 1);
    EXPECT_TRUE(harness.log->Contains(Platform::Engine::LogLevel::Info, "Performance Tuner started with code: Ok"));

    // An analytics event reaches the attribution SDK as well.
    container.Get<Analytics::IAnalyticsService>()->LogEvent("level_start", "level", std::int32_t{1});
    ASSERT_EQ(attribution.Events().back().Name, "level_start");

    // A rewarded ad pays its revenue; the listener reports it.
    auto ad = container.Get<Ads::IRewardedAd>("InstantIncome");
    auto shown = ad->Show();
    ASSERT_TRUE(harness.StepUntil([&] { return shown.IsCompleted(); }, 60 * 5));
    ASSERT_EQ(attribution.AdRevenues().size(), 1u);
    EXPECT_EQ(attribution.AdRevenues()[0].AdUnitId, "unit-instant");
    EXPECT_EQ(attribution.AdRevenues()[0].Currency, "USD");
}

// The run's summary counts the monsters the defence kills, not those that
// die ramming the base (a blow of the largest float).
TEST_F(StartUpTest, TheSummaryCountsTheMonstersTheDefenceKills) {
    StartUpHarness harness(data.Path());
    ASSERT_TRUE(harness.StartAndAcceptTerms());
    const auto& container = harness.startUp->Runner()->Container();
    GameRunSummary summary(container);
    auto level = container->Get<Levels::ILevelController>();
    std::dynamic_pointer_cast<DayTime::DayTimeController>(container->Get<DayTime::IDayTimeController>())
        ->DebugStartNight();
    ASSERT_TRUE(harness.StepUntil([&] { return level->ActiveMonsters()->Count() >= 2; }, 60));
    const auto killed = (*level->ActiveMonsters())[0];
    const auto ramming = (*level->ActiveMonsters())[1];
    killed->HealthController()->Damage(killed->HealthController()->CurrentHealth() + 1);
    ramming->HealthController()->Damage(std::numeric_limits<float>::max());
    ASSERT_TRUE(ramming->HealthController()->IsDead());
    EXPECT_EQ(summary.MonstersKilled(), 1);
    EXPECT_NE(summary.Text().find("monsters killed 1, base health "), std::string::npos) << summary.Text();
}

// The offer HUD makes way for the shop page and comes back with the back
// gesture; no pop-up is open after start-up.
TEST_F(StartUpTest, TheShopPageTakesTheOfferHudsPlace) {
    StartUpHarness harness(data.Path());
    ASSERT_TRUE(harness.StartAndAcceptTerms());
    const Container& container = *harness.startUp->Runner()->Container();
    const auto loaded = [&](const char* name) {
        return container.Get<SceneManagement::IScene>(name)->ShouldBeLoaded()->Value();
    };
    EXPECT_TRUE(loaded("s_OfferHUD"));
    EXPECT_FALSE(loaded("s_PopUpBackground"));
    const auto sceneIsThere = [&](const char* name) {
        return !container.Get<SceneManagement::IScene>(name)->LoadedRootObjects().empty();
    };
    auto pages = container.Get<SceneManagement::IPageSceneController>();
    int pagesLoaded = 0;
    auto reported = pages->AddOnPageLoaded([&](const auto&, const auto&, const auto&) { ++pagesLoaded; });
    SceneManagement::SceneLoaderExtensions::Load(*container.Get<SceneManagement::ISceneLoader>("s_ShopPage"));
    EXPECT_TRUE(loaded("s_ShopPage"));
    EXPECT_FALSE(loaded("s_OfferHUD"));
    ASSERT_TRUE(harness.StepUntil([&] { return sceneIsThere("s_ShopPage") && !sceneIsThere("s_OfferHUD"); }, 60));
    // The page controller takes the back request once the shop's change has
    // been reported.
    ASSERT_TRUE(harness.StepUntil([&] { return pagesLoaded == 1; }, 60));
    pages->RequestGoBack(std::nullopt);
    ASSERT_TRUE(harness.StepUntil([&] { return sceneIsThere("s_OfferHUD"); }, 60));
    EXPECT_FALSE(loaded("s_ShopPage"));
    reported->Dispose();
    EXPECT_FALSE(loaded("s_ShopPage"));
    EXPECT_TRUE(loaded("s_OfferHUD"));
}

}  // namespace
}  // namespace Halvex::Cragwight::Bootstrapping::Testing
