/*
 * Drives the debug controls the way a tester would: it fills text fields, presses a button or
 * calls its handler, and then reads the outcome from the game, the engine or the disk. The
 * DebugMenu fixture puts the inventory and game menus on one object over a GameFixture, so its
 * tests see real balances, day phases and level resets. The other two tests build a bare engine of
 * their own and end up making it quit. Menus that need references are wired while their object is
 * inactive and switched on afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/time/TimeProvider.h"
#include "game/ids/ItemIds.h"
#include "game_presentation/debug/DebugMenuGame.h"
#include "game_presentation/debug/DebugMenuInventory.h"
#include "game_presentation/debug/DebugMenuSystem.h"
#include "game_presentation/debug/DebugMenuTime.h"
#include "platform/engine/persistence/Application.h"
#include "platform/engine/persistence/PlayerPreferences.h"
#include "platform/engine/scenes/ApplicationQuit.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/ads/AdMediationSdk.h"
#include "tests/game/fixture/GameFixture.h"
#include "tests/game_presentation/kit/PresentationTestKit.h"

namespace Halvex::Cragwight::DebugControls {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::InputField;
using Testing::AssetOf;
using Currencies = ItemIds::Currencies;

InputField& MakeField(GameObject& parent, const char* name) {
    GameObject& object = parent.CreateChild(name);
    object.AddComponent<Platform::Engine::RectTransform>();
    return object.AddComponent<InputField>();
}

class DebugMenu : public ::testing::Test {
protected:
    // The root stays off while the components are added and wired, so whatever they do when
    // switched on finds its references in place. Moving SetActive(true) up would switch them on
    // half wired.
    DebugMenu() {
        root.SetActive(false);
        inventoryMenu = &root.AddComponent<DebugMenuInventory>();
        inventoryMenu->inventory = AssetOf<Halvex::Inventory::IInventoryItemCollection>(
            game.Container().Get<Halvex::Inventory::IInventoryItemCollection>());
        inventoryMenu->coefficientInputField = MakeField(root, "Coefficient");
        inventoryMenu->exponentInputField = MakeField(root, "Exponent");
        gameMenu = &root.AddComponent<DebugMenuGame>();
        gameMenu->dayTimeController =
            AssetOf<DayTime::IDayTimeController>(game.Container().Get<DayTime::IDayTimeController>());
        gameMenu->levelController = AssetOf<Levels::ILevelController>(game.Container().Get<Levels::ILevelController>());
        root.SetActive(true);
    }

    // Must stay above root, whose initialiser already asks it for the engine: members are
    // initialised in the order of their declaration.
    Testing::GameFixture game;
    GameObject& root = game.Engine().CreateGameObject("Debug Menu");
    DebugMenuInventory* inventoryMenu = nullptr;
    DebugMenuGame* gameMenu = nullptr;
};

TEST_F(DebugMenu, AddsCurrenciesFromTheFields) {
    const int gold = game.Amount(Currencies::Gold);
    inventoryMenu->AddItem(Currencies::Gold);
    EXPECT_EQ(game.Amount(Currencies::Gold), gold) << "empty fields add nothing";

    // The exponent field is still empty and counts as 0, so the amount is 12.9, and an item held
    // in whole numbers gets 12 of it.
    inventoryMenu->coefficientInputField->SetText("12.9");
    inventoryMenu->AddItem(Currencies::Gold);
    EXPECT_EQ(game.Amount(Currencies::Gold), gold + 12);
    inventoryMenu->AddItem(Currencies::Fuel);
    EXPECT_EQ(game.Amount(Currencies::Fuel), 12);

    // The exponent counts steps of a thousand: 2.5 with exponent 1 is 2.5 * 1000 = 2500.
    inventoryMenu->coefficientInputField->SetText("2.5");
    inventoryMenu->exponentInputField->SetText("1");
    const BigNumber soft = game.SoftCurrency();
    inventoryMenu->AddItem(Currencies::SoftCurrency);
    EXPECT_EQ(game.SoftCurrency(), soft + BigNumber(2500));

    inventoryMenu->coefficientInputField->SetText("lots");
    inventoryMenu->AddItem(Currencies::Gems);
    EXPECT_EQ(game.Amount(Currencies::Gems), 0) << "a field that does not parse counts as 0";
    // NaN can parse as a floating-point number, so it is a different case from "lots": once added,
    // it would turn the whole balance into NaN.
    inventoryMenu->coefficientInputField->SetText("NaN");
    inventoryMenu->AddItem(Currencies::SoftCurrency);
    EXPECT_EQ(game.SoftCurrency(), soft + BigNumber(2500));

    // The field holds a valid 5 so that the exception can come from the item id alone, and the
    // amount must still be 0 after the throw.
    inventoryMenu->coefficientInputField->SetText("5");
    EXPECT_THROW(inventoryMenu->AddItem("currency-4"), Platform::Runtime::NotImplementedException);
    EXPECT_EQ(game.Amount("currency-4"), 0);
}

TEST_F(DebugMenu, StartsDayOrNightAndResetsTheLevel) {
    // Night is asked for first because the game starts by day; asking for day at once would pass
    // without a change.
    gameMenu->StartTimeOfDay(false);
    EXPECT_FALSE(game.DayTime().IsDay()->Value());
    gameMenu->StartTimeOfDay(true);
    EXPECT_TRUE(game.DayTime().IsDay()->Value());

    int resets = 0;
    // The callback writes to a local through a reference, while the game outlives this function,
    // so the subscription is disposed before the counter goes out of scope.
    auto counting = game.Level().OnResetLevel()->Subscribe([&](int) { ++resets; });
    gameMenu->ResetLevel();
    EXPECT_EQ(resets, 1);
    counting->Dispose();
}

TEST(DebugMenuSystem, ResetPlayerLeavesNothingBehindAndQuits) {
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    const auto folder = std::filesystem::temp_directory_path() / "cragwight-debug-reset";
    // The folder name is fixed, so whatever an interrupted run left in it is cleared first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "nested");
    // The unnamed streams close at the end of their statements, so both files are complete on disk
    // before the menu is asked to delete them.
    std::ofstream(folder / "data.save") << "save";
    std::ofstream(folder / "nested" / "log.jsonl") << "{}";
    auto& application = Platform::Engine::Application::Of(engine);
    application.SetPersistentDataPath(folder);
    application.Preferences().SetInt("TERMS_OF_SERVICE_ACCEPTED", 1);
    application.Preferences().Save();

    auto& menu = engine.CreateGameObject("Debug").AddComponent<DebugMenuSystem>();
    menu.ResetPlayer(DebugMenuSystem::SignOut::Yes);
    // The quit flag and the preferences are expected to change within the call; the files are
    // looked at after one more step. The data folder itself has to survive, with its contents
    // gone, including the nested folder.
    EXPECT_TRUE(Platform::Engine::ApplicationQuit::Of(engine).IsQuitting());
    EXPECT_FALSE(application.Preferences().HasKey("TERMS_OF_SERVICE_ACCEPTED"));
    engine.Step(1.0f / 60);
    EXPECT_TRUE(std::filesystem::exists(folder));
    EXPECT_FALSE(std::filesystem::exists(folder / "data.save"));
    EXPECT_FALSE(std::filesystem::exists(folder / "nested"));
    std::filesystem::remove_all(folder);

    menu.OpenMaxSdkDebugMenu();
    EXPECT_EQ(Platform::Sdk::Ads::AdMediationSdk::Of(engine).MediationDebuggerShowCount(), 1);
}

TEST(DebugMenuTime, AppliesTheTimeScaleAndQuitsForAClockOffset) {
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    GameObject& root = engine.CreateGameObject("Time");
    root.SetActive(false);
    auto& menu = root.AddComponent<DebugMenuTime>();
    menu.timeProvider = AssetOf<TimeProviders::ITimeProvider>(std::make_shared<TimeProviders::TimeProvider>(0.0f));
    menu.debugHoursInput = MakeField(root, "Hours");
    menu.debugTimeScaleInput = MakeField(root, "Scale");
    GameObject& apply = root.CreateChild("Apply");
    apply.AddComponent<Platform::Engine::RectTransform>();
    menu.applyDebugTimeScaleButton = apply.AddComponent<Platform::Engine::Button>();
    menu.timeTextView = Testing::MakeTextView(root, "Now", "{0} | {1}", 2);
    root.SetActive(true);
    // Nothing here has written to the fields, so these texts come from switching the menu on.
    EXPECT_EQ(menu.debugHoursInput->Text(), "0");
    EXPECT_EQ(menu.debugTimeScaleInput->Text(), "1");
    EXPECT_NE(menu.timeTextView->GetText().find(" | "), std::string::npos);

    menu.debugTimeScaleInput->SetText("3");
    // Goes through the button to prove that it is connected; the later attempts call the handler
    // directly.
    menu.applyDebugTimeScaleButton->Invoke();
    EXPECT_EQ(engine.Time().TimeScale(), 3.0f);
    // The scale is 3 by now, so a refused text that was applied after all, or that reset the scale
    // to 1, would show.
    for (const char* refused : {"-1", "fast", "Infinity"}) {
        menu.debugTimeScaleInput->SetText(refused);
        menu.ApplyDebugTimeScale();
        EXPECT_EQ(engine.Time().TimeScale(), 3.0f) << refused;
    }

    // The unreadable text has to come first: once the quit flag is set by a good value, a wrong
    // quit could no longer be seen.
    menu.debugHoursInput->SetText("two");
    menu.ApplyDebugHours();
    EXPECT_FALSE(Platform::Engine::ApplicationQuit::Of(engine).IsQuitting());
    menu.debugHoursInput->SetText("2");
    menu.ApplyDebugHours();
    EXPECT_TRUE(Platform::Engine::ApplicationQuit::Of(engine).IsQuitting());
}

}  // namespace
}  // namespace Halvex::Cragwight::DebugControls
