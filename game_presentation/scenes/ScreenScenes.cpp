/*
 * Each builder fills one page, pop-up or pop-up entry: it places panels, texts and buttons below a
 * root object, then adds a presenter where the screen needs one and points its fields at those
 * objects. The pop-ups start from BuildPopUp, and the three build pop-ups also share
 * BuildSelectionPopUp, which varies by presenter type, entry type and controller. Live data
 * reaches the screens through slots taken from the scenes context; the builders keep no state. A
 * pop-up presenter's model gets its asset after the fields are set, except for the progress bar
 * that the worker pop-up adds afterwards.
 */
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/pooled_presenters/PooledReactiveAssetReferenceComponentsManager.h"
#include "game/idle_income/IdleIncomeControllerReactiveAsset.h"
#include "game/ids/SceneIds.h"
#include "game_presentation/build_selection/BuildingPopUpPresenter.h"
#include "game_presentation/build_selection/CharacterProductionPopUpPresenter.h"
#include "game_presentation/build_selection/SelectableBuildingPresenter.h"
#include "game_presentation/build_selection/SelectableCharacterPresenter.h"
#include "game_presentation/build_selection/SelectableEntryTemplate.h"
#include "game_presentation/build_selection/SelectableTurretPresenter.h"
#include "game_presentation/build_selection/TurretPopUpPresenter.h"
#include "game_presentation/hud/GameOverPopUpPresenter.h"
#include "game_presentation/hud/IdlePopUpPresenter.h"
#include "game_presentation/hud/RewardsPopUpPresenter.h"
#include "game_presentation/reactive_assets/BuildingReactiveAssets.h"
#include "game_presentation/reactive_assets/CharacterReactiveAssets.h"
#include "game_presentation/reactive_assets/LevelReactiveAssets.h"
#include "game_presentation/reactive_assets/TurretReactiveAssets.h"
#include "game_presentation/scenes/GameSceneStyle.h"
#include "game_presentation/scenes/GameScenes.h"
#include "game_presentation/scenes/ScreenBuilder.h"
#include "inventory/presentation/InventoryItemPresentationProviderReactiveAsset.h"
#include "inventory/presenters/InventoryItemPresenter.h"
#include "inventory/rewards/RewardsPopUpControllerReactiveAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Transform.h"
#include "scenes_ui/flying_icons/FlyingIconsControllerReactiveAsset.h"
#include "scenes_ui/scene_management/PageBackButton.h"
#include "scenes_ui/scene_management/SceneLoaderButtons.h"
#include "scenes_ui/scene_management/SceneManagementReactiveAssets.h"
#include "scenes_ui/ui/TextView.h"

// The pages and pop-ups of the catalogue and the pop-up background.
namespace Halvex::Cragwight::Scenes {

using Platform::Engine::Button;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::SceneBuilder;
using namespace ScreenBuilder;
using Style = GameSceneStyle;

namespace {

// A button on `parent` that closes the screen of the loader slot `sceneName`.
void AddCloseButton(GameObject& parent, const GameScenesContext& context, const char* sceneName,
                    Platform::Engine::Vector2 offset, Platform::Engine::Vector2 size = Style::ButtonSize) {
    Button& button = AddButton(parent, "Close Button", "Close", Style::CloseButton, offset, size);
    auto& closer = button.GetGameObject().AddComponent<SceneManagement::UnloadSceneButton>();
    closer.button = Handle<Button>(button);
    // The loader is found by name, and both callers pass the name of the scene being built, so the
    // button unloads the very screen it sits on.
    closer.Model()->SetAsset(context.Slot<SceneManagement::SceneLoaderReactiveAsset>(sceneName));
}

// A label of the panel's text colour with its text view.
UI::TextView& AddTextView(GameObject& object, float fontSize, const std::string& format = {}, int arguments = 0) {
    return ScreenBuilder::AddTextView(object, format, arguments, fontSize, Style::PanelText);
}

// A pop-up of the default form: its panel with a title and a text, and a
// close button when `closable`.
enum class Closable : bool { No, Yes };

// Returns the panel and not the root, so that callers put their own parts and their presenter on
// the panel. An empty text adds no text object at all, which leaves that room to the caller's
// views.
GameObject& BuildPopUp(SceneBuilder& builder, const GameScenesContext& context, std::string_view title,
                       std::string_view text, Closable closable) {
    GameObject& root = CreateScreenRoot(builder, Style::PopUpLayer);
    GameObject& panel = AddPanel(root, title);
    if (!text.empty()) {
        AddText(Place(panel, "Text", Style::PanelTextOffset, Style::PanelTextSize), text, 44, Style::PanelText);
    }
    if (closable == Closable::Yes)
        AddCloseButton(panel, context, builder.SceneName().c_str(), Style::CloseButtonOffset);
    return panel;
}

}  // namespace

// Nothing of its own: the world and the HUD show through.
void BuildEmptyPage(SceneBuilder& builder, const GameScenesContext&) {
    CreateScreenRoot(builder, Style::PageLayer);
}

// No shop is bound in this game: a placeholder with a way back (the back key
// goes back too).
void BuildShopPage(SceneBuilder& builder, const GameScenesContext& context) {
    GameObject& root = CreateScreenRoot(builder, Style::ShopPageLayer);
    // The background takes the touches that miss the button, so nothing beneath the page reacts to
    // them.
    AddImage(Stretch(root, "Background"), Style::PageBackground, Touches::Blocked);
    AddText(Place(root, "Title", Style::PageTitleOffset, {900, 120}), "<b>Shop coming soon</b>", 72, Style::PageText);
    Button& button =
        AddButton(root, "Back Button", "Back", Style::CloseButton, Style::BackButtonOffset, Style::ButtonSize);
    auto& back = button.GetGameObject().AddComponent<SceneManagement::PageBackButton>();
    back.button = Handle<Button>(button);
    // Going back runs through the page controller, unlike AddCloseButton, which unloads one named
    // scene through its loader.
    back.sceneController = context.Slot<SceneManagement::PageSceneControllerReactiveAsset>("");
}

// What the mine earned while the player was away (no controller is bound
// in this game, so it never opens).
void BuildIdlePopUp(SceneBuilder& builder, const GameScenesContext& context) {
    // No default close button: the claim button takes that role through closeButtons below.
    GameObject& panel = BuildPopUp(builder, context, "Welcome back", "", Closable::No);
    auto& presenter = panel.AddComponent<IdleIncome::Presentation::IdlePopUpPresenter>();
    presenter.flyingIconsController =
        context.Slot<FlyingIcons::FlyingIconsControllerReactiveAsset>(GameSlotIds::SoftCurrencyFlyingIcons);
    presenter.rewardPresenter.presentationProvider =
        context.Slot<Halvex::Inventory::InventoryItemPresentationProviderReactiveAsset>("");
    // The format with its named fields belongs to the reward presenter's entry, so the view itself
    // is made without one.
    presenter.rewardPresenter.texts.push_back(
        {"<b>{amount} {sprite}</b>", AddTextView(Place(panel, "Reward", {0, 170}, {700, 110}), 64), {}});
    // The last argument counts the values the format takes, here two for {0} and {1}; change both
    // together.
    presenter.timerText = AddTextView(Place(panel, "Time", {0, 60}, {700, 70}), 40, "{0} / {1}", 2);
    presenter.idleTimeSlider = AddBar(Place(panel, "Time Bar", {0, -10}, {600, 32}));
    Button& claim = AddButton(panel, "Claim Button", "Claim", Style::Button, {-200, -300}, Style::ButtonSize);
    Button& twice = AddButton(panel, "Double Button", "x2 (ad)", Style::AdButton, {200, -300}, Style::ButtonSize);
    // Only the claim button is listed as closing the pop-up. The ad button has a field of its own,
    // so what follows a tap on it is left to the presenter.
    presenter.closeButtons = {Handle<Button>(claim)};
    presenter.watchAdButton = twice;
    // Relies on the panel already having a Transform, since the result is dereferenced directly.
    presenter.flyingIconsSource = *panel.GetComponent<Platform::Engine::Transform>();
    presenter.Model()->SetAsset(context.Slot<IdleIncome::IdleIncomeControllerReactiveAsset>(""));
}

void BuildSettingsPopUp(SceneBuilder& builder, const GameScenesContext& context) {
    // The shared form is the whole screen here: a title and a close button, with no presenter.
    BuildPopUp(builder, context, "Settings", "", Closable::Yes);
}

// Fills one entry of the rewards list, not a scene: the caller owns the root object and hands in
// the provider, as there is no context here to take a slot from. The root gets its RectTransform
// before the icon and the text are placed below it.
void BuildRewardItem(GameObject& root,
                     std::shared_ptr<Halvex::Inventory::InventoryItemPresentationProviderReactiveAsset> provider) {
    root.AddComponent<Platform::Engine::RectTransform>();
    auto& presenter = root.AddComponent<Halvex::Inventory::Presentation::InventoryItemPresenter>();
    presenter.presenter.presentationProvider = std::move(provider);
    GameObject& icon = Place(root, "Icon", {-120, 0}, {90, 90});
    auto& image = icon.AddComponent<Platform::Engine::Image>();
    // A picture that isn't square keeps its proportions inside the 90 by 90 box, and touches pass
    // through it.
    image.preserveAspect = true;
    image.raycastTarget = false;
    presenter.presenter.images.emplace_back(image);
    // With offsets measured between centres, the icon spans -165 to -75 and the text -75 to 175,
    // so they meet without overlapping and stay inside the 360-wide cell of the rewards grid.
    // Widening one means moving the other.
    presenter.presenter.texts.push_back(
        {"<b>{amount}</b> {name}", AddTextView(Place(root, "Text", {50, 0}, {250, 90}), 40), {}});
}

// The rewards: a grid of up to eight items, a scrolling one beyond that, and
// a button that closes it.
void BuildRewardsPopUp(SceneBuilder& builder, const GameScenesContext& context) {
    // The panel's fixed title stays empty because the presenter needs a title view it can change;
    // that view is added at the title's usual place.
    GameObject& panel = BuildPopUp(builder, context, "", "", Closable::No);
    auto& presenter = panel.AddComponent<Cragwight::Inventory::Presentation::RewardsPopUpPresenter>();
    presenter.titleView = AddTextView(Place(panel, "Title", Style::PanelTitleOffset, {760, 110}), 68, "<b>{0}</b>", 1);
    // Fills {0} at build time, so the title reads "<b>Rewards</b>" before the presenter sets
    // anything.
    presenter.titleView->Set("Rewards", 0);
    auto manager = context.Slot<ReactiveAssets::PooledReactiveAssetReferenceComponentsManagerReactiveAsset>("");
    // The template is only looked up here, not registered, so it has to be registered before this
    // builder runs.
    auto item = builder.Scenes().FindTemplate(GameTemplateNames::RewardItem);
    // Sets up both lists alike, with the same manager, entry template, place and cell size; the
    // generic parameter accepts list fields of different types. Two columns need 2 * 360 + 20 =
    // 740 of the 760 width and four rows need 4 * 110 + 3 * 10 = 470 of the 480 height, which
    // gives the eight items that fit without scrolling.
    auto grid = [&](const char* name, auto& list) -> GameObject& {
        GameObject& object = Place(panel, name, {0, 40}, {760, 480});
        auto& layout = object.AddComponent<Platform::Engine::GridLayoutGroup>();
        layout.cellSize = {360, 110};
        layout.spacing = {20, 10};
        list.manager = manager;
        list.presenterTemplate.objectTemplate = item;
        // Entries go directly under the object that holds the layout group, so the group arranges
        // them.
        list.parent = *object.GetComponent<Platform::Engine::RectTransform>();
        return object;
    };
    presenter.defaultItemView = grid("Items", presenter.defaultItemPresenters);
    GameObject& scroll = grid("Scrolling Items", presenter.scrollableDefaultItemPresenters);
    // Both grids cover the same area, so only one may show at a time; the plain one starts
    // visible.
    scroll.SetActive(false);
    presenter.scrollableDefaultItemView = scroll;
    Button& close =
        AddButton(panel, "Close Button", "Collect", Style::Button, Style::CloseButtonOffset, Style::ButtonSize);
    presenter.closeButtons = {Handle<Button>(close)};
    presenter.Model()->SetAsset(context.Slot<Halvex::Inventory::RewardsPopUpControllerReactiveAsset>(""));
}

namespace {

// A build pop-up: the list of entries, the chosen one's name, description
// and costs, the build button and a close button.
template <class Popup, class Entry>
Popup& BuildSelectionPopUp(
    SceneBuilder& builder, const GameScenesContext& context, std::string_view title,
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<typename Popup::Controller>> controller,
    const char* buildCaption) {
    // The default close button is left out because this form adds its own below, with a different
    // offset and size.
    GameObject& panel = BuildPopUp(builder, context, title, "", Closable::No);
    auto& presenter = panel.AddComponent<Popup>();
    GameObject& list = Place(panel, "List", Style::ListOffset, Style::ListSize);
    auto& layout = list.AddComponent<Platform::Engine::GridLayoutGroup>();
    // The cell size comes from the entry's own style, so entries and grid change size together.
    layout.cellSize = {Cragwight::Presentation::SelectableEntryStyle::Size,
                       Cragwight::Presentation::SelectableEntryStyle::Size};
    layout.spacing = {20, 20};
    layout.childAlignment = Platform::Engine::TextAnchor::MiddleCenter;
    // The scene's name keeps the templates of the build pop-ups apart, which matters because each
    // is built for its own entry type and controller.
    const std::string templateName = builder.SceneName() + " Entry";
    auto entry = builder.Scenes().FindTemplate(templateName);
    // Building the same scene again finds the template of the first build and registers nothing,
    // so its entries keep the controller captured then.
    if (!entry) {
        // The controller is captured by value: the template holds its own share, which keeps the
        // controller alive after this function returns and is untouched by the move further down.
        entry = builder.Scenes().RegisterTemplate(templateName, [controller](GameObject& root) {
            Cragwight::Presentation::BuildSelectableEntryTemplate<Entry>(root, controller);
        });
    }
    presenter.configPresenters.manager =
        context.Slot<ReactiveAssets::PooledReactiveAssetReferenceComponentsManagerReactiveAsset>("");
    presenter.configPresenters.presenterTemplate.objectTemplate = entry;
    presenter.configPresenters.parent = *list.GetComponent<Platform::Engine::RectTransform>();
    presenter.inventoryItemPresentationProvider =
        context.Slot<Halvex::Inventory::InventoryItemPresentationProviderReactiveAsset>("");
    presenter.nameView = AddTextView(Place(panel, "Name", Style::NameOffset, {760, 80}), 52, "<b>{0}</b>", 1);
    presenter.descriptionView = AddTextView(Place(panel, "Description", Style::DescriptionOffset, {760, 70}), 38);
    // Two cost views side by side: the first at CostOffset.x, the second one CostSpacing further
    // along. Each object starts hidden, so no blank cost shows while nothing is chosen.
    for (int i = 0; i < 2; ++i) {
        GameObject& cost =
            Place(panel, "Cost " + std::to_string(i),
                  {Style::CostOffset.x + Style::CostSpacing * static_cast<float>(i), Style::CostOffset.y}, {280, 70});
        presenter.costViews.emplace_back(AddTextView(cost, 44));
        cost.SetActive(false);
    }
    Button& build = AddButton(panel, "Build Button", buildCaption, Style::LevelUpButton, Style::BuildButtonOffset,
                              Style::PopUpButtonSize);
    // Hidden for the same reason as the costs. Switching off the whole object hides the caption
    // along with the button.
    build.GetGameObject().SetActive(false);
    presenter.buildButton = build;
    AddCloseButton(panel, context, builder.SceneName().c_str(), Style::PopUpCloseOffset, Style::PopUpButtonSize);
    // The last use of the controller here, so it can be moved. By now the list, views and build
    // button are in place for the presenter to use.
    presenter.Model()->SetAsset(std::move(controller));
    return presenter;
}

}  // namespace

void BuildCharacterProductionPopUp(SceneBuilder& builder, const GameScenesContext& context) {
    // The shared form returns its presenter, so the part that only this pop-up has can be added to
    // it afterwards.
    auto& presenter = BuildSelectionPopUp<Buildings::Presentation::CharacterProductionPopUpPresenter,
                                          Buildings::SelectableCharacterPresenter>(
        builder, context, "Workers", context.Slot<Characters::CharacterSpawnerReactiveAsset>(""), "Train");
    // The presenter was added to the panel itself, so its object is the panel.
    GameObject& panel = presenter.GetGameObject();
    GameObject& progress = Place(panel, "Progress", Style::ProgressOffset, Style::ProgressSize);
    presenter.progressBar = AddBar(progress);
    // Only the bar's object is switched off. The presenter sits on its parent and stays active, so
    // it can still show the bar through its handle.
    progress.SetActive(false);
}

void BuildBuildingPopUp(SceneBuilder& builder, const GameScenesContext& context) {
    // The shared form covers everything this pop-up needs, so the returned presenter is ignored.
    BuildSelectionPopUp<Buildings::Presentation::BuildingPopUpPresenter, Buildings::SelectableBuildingPresenter>(
        builder, context, "Buildings", context.Slot<Buildings::BuildingCollectionControllerReactiveAsset>(""), "Build");
}

void BuildTurretPopUp(SceneBuilder& builder, const GameScenesContext& context) {
    // Differs from the buildings pop-up only in its types, title and controller slot.
    BuildSelectionPopUp<Turrets::Presentation::TurretPopUpPresenter, Turrets::Presentation::SelectableTurretPresenter>(
        builder, context, "Turrets", context.Slot<Turrets::TurretCollectionControllerReactiveAsset>(""), "Build");
}

// It closes only by continuing the level: Retry starts it again.
void BuildGameOverPopUp(SceneBuilder& builder, const GameScenesContext& context) {
    GameObject& panel = BuildPopUp(builder, context, "Game over", "The base has fallen.", Closable::No);
    auto& presenter = panel.AddComponent<Cragwight::Presentation::GameOverPopUpPresenter>();
    // The single argument is the level, so 7 reads "<b>Level 7</b>".
    presenter.levelText = AddTextView(Place(panel, "Level", {0, 10}, {700, 90}), 56, "<b>Level {0}</b>", 1);
    Button& retry =
        AddButton(panel, "Retry Button", "Retry", Style::Button, Style::CloseButtonOffset, Style::ButtonSize);
    presenter.retryButton = retry;
    presenter.Model()->SetAsset(context.Slot<Levels::LevelControllerReactiveAsset>(""));
}

void BuildPopUpBackground(SceneBuilder& builder, const GameScenesContext&) {
    GameObject& root = CreateScreenRoot(builder, Style::PopUpBackgroundLayer);
    // The dimming is a screen on its own layer because BuildPopUp adds none; the veil also keeps
    // touches from what lies beneath it.
    AddImage(Stretch(root, "Veil"), Style::PopUpDim, Touches::Blocked);
}

}  // namespace Halvex::Cragwight::Scenes
