/*
 * Plays a user of the turret, building and character production pop-ups, on top of a whole game
 * fixture. A shared template class loads a screen, wires the pop-up to its controller, a pooled
 * entry list and the text, cost and button views, and then activates it. The tests open a pop-up
 * for a slot, click entries and press build, comparing what is shown with the state of the game.
 * Entries and pop-up share one controller asset, so a click on an entry is reflected in the pop-up
 * around it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pooled_presenters/PooledReactiveAssetReferenceComponentsManager.h"
#include "game/ids/BuildingIds.h"
#include "game/ids/ItemIds.h"
#include "game_presentation/build_selection/BuildingPopUpPresenter.h"
#include "game_presentation/build_selection/CharacterProductionPopUpPresenter.h"
#include "game_presentation/build_selection/SelectableBuildingPresenter.h"
#include "game_presentation/build_selection/SelectableCharacterPresenter.h"
#include "game_presentation/build_selection/SelectableEntryTemplate.h"
#include "game_presentation/build_selection/SelectableTurretPresenter.h"
#include "game_presentation/build_selection/TurretPopUpPresenter.h"
#include "inventory/presentation/InventoryItemPresentationProvider.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes_ui/scene_management/SceneRoot.h"
#include "tests/game/fixture/GameFixture.h"
#include "tests/game_presentation/kit/PresentationTestKit.h"

namespace Halvex::Cragwight::Presentation {
namespace {

using Platform::Engine::GameObject;
using Testing::AssetOf;
using Testing::PlainText;
using Currencies = ItemIds::Currencies;

// Singular and plural get the same name because the tests read only the sprite tag, as in "40
// {gold}".
std::shared_ptr<Inventory::InventoryItemPresentationConfig> CurrencyLook(const char* id, const char* name,
                                                                         const char* tag) {
    return Inventory::InventoryItemPresentationConfig::Builder()
        .SetTypeId(id)
        .SetSingular(name)
        .SetPlural(name)
        .SetTextSpriteTag(tag)
        .Build();
}

// One pop-up of Popup over its controller in a loaded screen, with its list
// pooled from entries of Entry, three cost views and a build button.
template <class Popup, class Entry>
class PopUpUnderTest {
public:
    // The order matters: the assets exist before the template and the screen that use them, and
    // the screen is built last because activating it fills the list.
    PopUpUnderTest(Testing::GameFixture& game, const std::string& sceneName,
                   std::shared_ptr<typename Popup::Controller> controller)
        : game(game), controllerAsset(AssetOf<typename Popup::Controller>(controller)) {
        std::vector<std::shared_ptr<Inventory::InventoryItemPresentationConfig>> looks{
            CurrencyLook(Currencies::Gold, "Gold", "{gold}"), CurrencyLook(Currencies::Gems, "Gems", "{gem}")};
        provider = AssetOf<Inventory::IInventoryItemPresentationProvider>(
            std::make_shared<Inventory::InventoryItemPresentationProvider>(looks));
        manager = AssetOf<ReactiveAssets::IPooledReactiveAssetReferenceComponentsManager>(
            std::make_shared<ReactiveAssets::PooledReactiveAssetReferenceComponentsManager>());
        // The template name derives from the scene name, so two pop-ups in one game, as in the
        // second test, do not share a template. The callback captures this and reads
        // controllerAsset when an entry is built, so this object must neither move nor be
        // destroyed while entries can still be created.
        auto entryTemplate = Platform::Engine::SceneSystem::Of(game.Engine())
                                 .RegisterTemplate(sceneName + " Entry", [this](GameObject& root) {
                                     BuildSelectableEntryTemplate<Entry>(root, controllerAsset);
                                 });
        root = &Testing::LoadScreen(
            game.Engine(), sceneName,
            [&](GameObject& screen) {
                // Stays inactive until every field below is set; the pop-up would otherwise be
                // enabled without its list, views or model.
                screen.SetActive(false);
                popUp = &screen.AddComponent<Popup>();
                GameObject& list = screen.CreateChild("List");
                auto& listRect = list.AddComponent<Platform::Engine::RectTransform>();
                popUp->configPresenters.manager = manager;
                popUp->configPresenters.presenterTemplate.objectTemplate = entryTemplate;
                popUp->configPresenters.parent = listRect;
                popUp->inventoryItemPresentationProvider = provider;
                GameObject& buttonObject = screen.CreateChild("Build");
                buttonObject.AddComponent<Platform::Engine::RectTransform>();
                popUp->buildButton = buttonObject.AddComponent<Platform::Engine::Button>();
                popUp->nameView = Testing::MakeTextView(screen, "Name");
                popUp->descriptionView = Testing::MakeTextView(screen, "Description");
                // Three views, while the costs checked in these tests need at most two, so hiding
                // the unused ones is covered as well.
                for (int i = 0; i < 3; ++i)
                    popUp->costViews.emplace_back(Testing::MakeTextView(screen, "Cost " + std::to_string(i)));
                popUp->Model()->SetAsset(controllerAsset);
                screen.SetActive(true);
            },
            [&game] { game.Step(); });
    }

    // Reads the active entries at the time of the call. The pointers refer to pooled components,
    // so fetch them again after the pop-up has been disabled and enabled. An entry of another type
    // would come out as null.
    std::vector<Entry*> Entries() const {
        std::vector<Entry*> entries;
        for (const auto& handle : *popUp->configPresenters.FilledActiveComponents())
            entries.push_back(dynamic_cast<Entry*>(handle.Get()));
        return entries;
    }
    void Click(Entry& entry) { entry.button->Invoke(); }
    bool BuildShown() const { return popUp->buildButton->GetGameObject().ActiveSelf(); }
    // Skips hidden views, so the length of the result is the number of costs on display, in view
    // order.
    std::vector<std::string> ShownCosts() const {
        std::vector<std::string> shown;
        for (const auto& view : popUp->costViews)
            if (view->GetGameObject().ActiveSelf()) shown.push_back(PlainText(*view));
        return shown;
    }

    // Only a reference: the fixture has to outlive this object, which the tests ensure by
    // declaring it first.
    Testing::GameFixture& game;
    std::shared_ptr<ReactiveAssets::ReactiveAsset<typename Popup::Controller>> controllerAsset;
    std::shared_ptr<ReactiveAssets::ReactiveAsset<Inventory::IInventoryItemPresentationProvider>> provider;
    std::shared_ptr<ReactiveAssets::ReactiveAsset<ReactiveAssets::IPooledReactiveAssetReferenceComponentsManager>>
        manager;
    // Both are set while the constructor loads the screen, popUp inside the build callback and
    // root from the result.
    Popup* popUp = nullptr;
    GameObject* root = nullptr;
};

using TurretPopUp =
    PopUpUnderTest<Turrets::Presentation::TurretPopUpPresenter, Turrets::Presentation::SelectableTurretPresenter>;

TEST(BuildSelectionPopUps, TurretPopUpListsChoosesShowsCostsAndBuildsIntoTheChosenSlot) {
    Testing::GameFixture game;
    TurretPopUp popUp(game, "s_TurretPopUp", game.Container().Get<Turrets::ITurretCollectionController>());
    auto entries = popUp.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->Model()->Value()->Id, "MachineGun");
    EXPECT_EQ(entries[1]->Model()->Value()->Id, "Sniper");

    // Nothing chosen yet.
    EXPECT_EQ(PlainText(*popUp.popUp->nameView), "");
    EXPECT_EQ(PlainText(*popUp.popUp->descriptionView), "Select a turret to build");
    EXPECT_FALSE(popUp.BuildShown());
    EXPECT_TRUE(popUp.ShownCosts().empty());

    // Tells the game which slot the pop-up is for; a later build goes into this slot, whichever
    // entry is chosen.
    game.Turrets().OpenTurretPopUp(3);
    popUp.Click(*entries[1]);
    EXPECT_TRUE(entries[1]->selectedImage->Enabled());
    EXPECT_FALSE(entries[0]->selectedImage->Enabled());
    EXPECT_EQ(PlainText(*popUp.popUp->nameView), "Sniper");
    EXPECT_TRUE(popUp.BuildShown());
    EXPECT_EQ(popUp.ShownCosts(), (std::vector<std::string>{"40 {gold}", "5 {gem}"}));

    // Going from two costs to one: the gem cost of the previous choice must disappear, not just
    // the gold amount change.
    popUp.Click(*entries[0]);
    EXPECT_EQ(popUp.ShownCosts(), (std::vector<std::string>{"30 {gold}"}));

    // A second click on the chosen entry clears the choice.
    popUp.Click(*entries[0]);
    EXPECT_FALSE(entries[0]->selectedImage->Enabled());
    EXPECT_EQ(PlainText(*popUp.popUp->descriptionView), "Select a turret to build");
    EXPECT_FALSE(popUp.BuildShown());

    // Chosen again because the click before cleared it. With the 30 gold given next, the turret is
    // both selected and affordable, so a refused build can only be due to the pop-up not being
    // interactable.
    popUp.Click(*entries[0]);
    game.Give(Currencies::Gold, 30);
    // While the pop-up is not interactable its build button takes no click.
    auto* sceneRoot = SceneManagement::SceneRoot::Get(*popUp.root);
    ASSERT_NE(sceneRoot, nullptr);
    // Puts the screen into the state it has just before unloading, without actually unloading it.
    sceneRoot->OnBeforeSceneUnload();
    popUp.popUp->buildButton->Invoke();
    EXPECT_FALSE(game.Turrets().Get(3)->Value());
}

TEST(BuildSelectionPopUps, TheBuildButtonBuildsTheChoiceIntoTheSlotWhosePopUpWasOpened) {
    Testing::GameFixture game;
    TurretPopUp popUp(game, "s_TurretPopUp", game.Container().Get<Turrets::ITurretCollectionController>());
    game.Turrets().OpenTurretPopUp(3);
    popUp.Click(*popUp.Entries()[0]);
    // The starting gold belongs to the fixture, so the test records it and checks the difference
    // of 30 instead of a fixed total.
    const int gold = game.Amount(Currencies::Gold);
    ASSERT_GE(gold, 30);
    popUp.popUp->buildButton->Invoke();
    // Stops the test if nothing was built, since the checks that follow would then mean little.
    ASSERT_TRUE(game.Turrets().Get(3)->Value());
    EXPECT_EQ(game.Amount(Currencies::Gold), gold - 30);
    EXPECT_FALSE(game.TurretPopUp().isOpen) << "a successful build closes the pop-up";

    // A second pop-up in the same running game, of another kind and with its own scene name, after
    // the first has already been used.
    PopUpUnderTest<Buildings::Presentation::BuildingPopUpPresenter, Buildings::SelectableBuildingPresenter> buildings(
        game, "s_BuildingPopUp", game.Container().Get<Buildings::IBuildingCollectionController>());
    ASSERT_EQ(buildings.Entries().size(), 4u);
    game.Buildings().OpenBuildingPopUp(4);
    EXPECT_EQ(PlainText(*buildings.popUp->descriptionView), "Select a building to build");
    buildings.Click(*buildings.Entries()[0]);
    // Tops up the balance, from which the turret has just taken 30.
    game.Give(Currencies::Gold, 20);
    buildings.popUp->buildButton->Invoke();
    // Has to be an ASSERT: the next line dereferences the building and would crash on an empty
    // slot.
    ASSERT_TRUE(game.Buildings().GetBuilding(4)->Value());
    EXPECT_EQ(game.Buildings().GetBuilding(4)->Value()->Config()->Id, BuildingIds::Currency1Production);

    // Disabled, the pop-up gives its entries back to the pool.
    buildings.root->SetActive(false);
    EXPECT_TRUE(buildings.popUp->configPresenters.FilledActiveComponents()->empty());
}

TEST(BuildSelectionPopUps, TheProductionPopUpHidesItsBuildButtonWhileAWorkerTrains) {
    Testing::GameFixture game;
    game.Give(Currencies::Gold, 100);
    game.Build(BuildingIds::CharacterProduction, 0);
    PopUpUnderTest<Buildings::Presentation::CharacterProductionPopUpPresenter, Buildings::SelectableCharacterPresenter>
        popUp(game, "s_CharacterProductionPopUp", game.Container().Get<Characters::ICharacterSpawner>());
    // The shared wiring has no progress bar, so it is added to a screen that is already active.
    // Switching the root off and on afterwards makes the pop-up go through enabling again, this
    // time with the bar set.
    GameObject& barObject = popUp.root->CreateChild("Progress");
    barObject.AddComponent<Platform::Engine::RectTransform>();
    popUp.popUp->progressBar = barObject.AddComponent<Platform::Engine::Slider>();
    popUp.root->SetActive(false);
    popUp.root->SetActive(true);
    EXPECT_FALSE(barObject.ActiveSelf());
    EXPECT_EQ(PlainText(*popUp.popUp->descriptionView), "Select a unit to produce");

    // Taken after that switch, because disabling handed the earlier entries back to the pool.
    auto entries = popUp.Entries();
    ASSERT_EQ(entries.size(), 2u);
    popUp.Click(*entries[0]);
    EXPECT_TRUE(popUp.BuildShown());
    // Starts the training. The choice may still be there, but the build button gives way to the
    // progress bar for as long as something is being produced.
    popUp.popUp->buildButton->Invoke();
    EXPECT_FALSE(game.Spawner().CurrentlyProducing()->Value().empty());
    EXPECT_FALSE(popUp.BuildShown()) << "training";
    EXPECT_TRUE(barObject.ActiveSelf());
    // Lets some of the training pass, so the bar has moved off zero while production is still
    // going on.
    game.StepSeconds(2);
    EXPECT_GT(popUp.popUp->progressBar->Value(), 0.0f);
    EXPECT_FALSE(popUp.BuildShown());

    // Waits for the end of production rather than a fixed time; the limit makes the test fail
    // instead of running forever.
    ASSERT_TRUE(game.StepUntil([&] { return game.Spawner().CurrentlyProducing()->Value().empty(); }, 30));
    EXPECT_FALSE(barObject.ActiveSelf());
    // Whether the choice survives the training is left open; the button only has to agree with it,
    // shown with a unit selected and hidden without one.
    EXPECT_EQ(popUp.BuildShown(), game.Spawner().SelectedCharacterConfig()->Value() != nullptr);
}

}  // namespace
}  // namespace Halvex::Cragwight::Presentation
