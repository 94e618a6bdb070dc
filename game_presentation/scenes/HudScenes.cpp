/*
 * Assembles object trees for screens from ScreenBuilder's helpers and connects them to the game's
 * reactive slots. Each builder makes a scene root, places panels, labels and buttons under it,
 * adds presenters, hands them their widgets and lastly gives their models a slot or an item Id.
 * From then on the presenters carry the data, so the builders read no game values themselves.
 * Presenters that must agree are handed the same slot: the level slot serves the countdown, the
 * level text and the level-up button, and the flying-icons slot joins the soft-currency counter to
 * its particles.
 */
#include <memory>
#include <string>
#include <utility>

#include "game/ids/ItemIds.h"
#include "game/ids/SceneIds.h"
#include "game_presentation/ad_placements/BoostIncomeButtonPresenter.h"
#include "game_presentation/ad_placements/InstantIncomeTimedAdPlacementButton.h"
#include "game_presentation/hud/DayTimeProgressPresenter.h"
#include "game_presentation/hud/IncomeGeneratorUpgradePresenter.h"
#include "game_presentation/hud/LevelTextPresenter.h"
#include "game_presentation/hud/LevelUpButtonPresenter.h"
#include "game_presentation/reactive_assets/AdPlacementReactiveAssets.h"
#include "game_presentation/reactive_assets/DayTimeReactiveAssets.h"
#include "game_presentation/reactive_assets/IncomeGeneratorReactiveAssets.h"
#include "game_presentation/reactive_assets/LevelReactiveAssets.h"
#include "game_presentation/scenes/GameSceneStyle.h"
#include "game_presentation/scenes/GameScenes.h"
#include "game_presentation/scenes/ScreenBuilder.h"
#include "game_presentation/sprites/GameSprites.h"
#include "inventory/collection/InventoryItemCollectionReactiveAsset.h"
#include "inventory/presentation/InventoryItemPresentationProviderReactiveAsset.h"
#include "inventory/presenters/OwnedInventoryItemPresenter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "scenes_ui/flying_icons/FlyingIconsControllerReactiveAsset.h"
#include "scenes_ui/flying_icons/FlyingIconsPresenter.h"
#include "scenes_ui/scene_management/SceneLoaderButtons.h"
#include "scenes_ui/scene_management/SceneManagementReactiveAssets.h"
#include "scenes_ui/ui/TextView.h"
#include "scenes_ui/ui/TimeSpanView.h"
#include "services/ad_placements/TimedAdPlacementAssets.h"
#include "toolkit/action_queues/ActionQueueReactiveAsset.h"
#include "toolkit/animations/ActiveHandler.h"

// The screens over the world: the game's HUD, the top bar and the offer HUD.
namespace Halvex::Cragwight::Scenes {

using Platform::Engine::Button;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::SceneBuilder;
using Platform::Engine::Vector2;
using namespace ScreenBuilder;
using Style = GameSceneStyle;
using Currencies = ItemIds::Currencies;

namespace {

// A button that opens the screen of the loader slot `sceneName`, anchored to
// the top right corner of the bar.
void AddOpenButton(GameObject& parent, const GameScenesContext& context, const char* sceneName, std::string caption,
                   Vector2 offset) {
    // The caption names the object as well, so "Shop" gives an object called "Shop Button".
    Button& button = AddButton(parent, caption + " Button", caption, Style::Button, offset, Style::TopBarButtonSize);
    auto* rect = button.GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    // AddButton has already set the offset and size. Moving both anchors to the same corner makes
    // that offset count from the corner instead of the bar's centre, and because the two anchors
    // are equal the button keeps its own size however wide the bar is.
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    auto& opener = button.GetGameObject().AddComponent<SceneManagement::LoadSceneButton>();
    opener.button = Handle<Button>(button);
    // The scene name doubles as the slot Id, so the name passed in must be one that has a loader
    // slot, or the button has no screen to open.
    opener.Model()->SetAsset(context.Slot<SceneManagement::SceneLoaderReactiveAsset>(sceneName));
}

}  // namespace

// The countdown of the day, the level and its level-up button, the income
// panel and the boost button.
void BuildGameHUD(SceneBuilder& builder, const GameScenesContext& context) {
    GameObject& root = CreateScreenRoot(builder, Style::HudLayer);
    // Fetched once and shared by the countdown, the level text and the level-up button below, so
    // they follow the same level controller.
    auto levels = context.Slot<Levels::LevelControllerReactiveAsset>("");

    GameObject& countdown = Place(root, "Countdown", Style::CountdownOffset, Style::CountdownSize);
    // The panel lets touches through, as nothing on the countdown can be pressed and the world
    // behind it stays reachable.
    AddImage(countdown, Style::HudPanel, Touches::PassThrough);
    GameObject& timeObject = Stretch(countdown, "Time");
    // The label starts empty; its text comes from the time view on the same object, which the
    // presenter on the parent panel drives.
    auto& timeLabel = AddText(timeObject, "", 60, Style::CountdownDay);
    auto& timeView = timeObject.AddComponent<UI::TimeSpanView>();
    timeView.text = Handle<Platform::Engine::Label>(timeLabel);
    timeView.format = "<b>{0}</b>";
    // Must match the number of placeholders in the format above, here the single {0}.
    timeView.formatArgumentCount = 1;
    timeView.autoTickDown = true;
    auto& dayTime = countdown.AddComponent<DayTime::Presentation::DayTimeProgressPresenter>();
    dayTime.timeSpanView = timeView;
    dayTime.levelController = levels;
    dayTime.presenterActionQueue = context.Slot<ActionQueues::ActionQueueReactiveAsset>("");
    dayTime.timeSpanColorDay = Style::CountdownDay;
    dayTime.timeSpanColorNightHighIntensity = Style::CountdownNightHigh;
    dayTime.timeSpanColorNightLowIntensity = Style::CountdownNightLow;
    // Bound after the fields above are filled, so a value delivered on binding finds the view, the
    // queue and the colours in place. The other presenters in these builders follow the same
    // order.
    dayTime.Model()->SetAsset(context.Slot<DayTime::DayTimeControllerReactiveAsset>(""));

    GameObject& level = Place(root, "Level", Style::LevelTextOffset, Style::LevelTextSize);
    AddImage(level, Style::HudPanel, Touches::PassThrough);
    auto& levelText = level.AddComponent<Levels::Presentation::LevelTextPresenter>();
    // The text view sits on a stretched child, so the text is centred over the whole panel while
    // the presenter stays on the panel itself.
    levelText.levelText = AddTextView(Stretch(level, "Text"), "<b>Level {0}</b>", 1, 44, Style::ButtonText);
    levelText.Model()->SetAsset(levels);

    // The presenter sits above the button its handler shows and hides.
    GameObject& levelUp = Place(root, "Level Up", Style::LevelUpOffset, Style::LevelUpSize);
    // Offset zero and the holder's own size make the button cover its holder exactly; the screen
    // position comes from the holder alone.
    Button& levelUpButton =
        AddButton(levelUp, "Level Up Button", "Level up!", Style::LevelUpButton, {0, 0}, Style::LevelUpSize);
    GameObject& levelUpObject = levelUpButton.GetGameObject();
    // The button starts hidden until the presenter shows it. Switching off this object leaves the
    // holder, and the presenter on it, active.
    levelUpObject.SetActive(false);
    auto& levelUpPresenter = levelUp.AddComponent<Levels::Presentation::LevelUpButtonPresenter>();
    // The handler goes on the button's object, not on the holder, since it is the button that has
    // to appear and disappear.
    levelUpPresenter.levelUpButtonActiveHandler = levelUpObject.AddComponent<ActiveAnimations::ActiveHandler>();
    levelUpPresenter.levelUpButton = levelUpButton;
    levelUpPresenter.Model()->SetAsset(levels);

    GameObject& income = Place(root, "Income", Style::IncomePanelOffset, Style::IncomePanelSize);
    // This panel takes touches, unlike the two above: a tap that just misses the upgrade button
    // stops here instead of reaching the world behind.
    AddImage(income, Style::HudPanel, Touches::Blocked);
    auto& incomePanel = income.AddComponent<IncomeGenerators::Presentation::IncomeGeneratorUpgradePresenter>();
    // Income, interval and cart level form a column centred 120 units left of the panel's middle,
    // at heights 55, 0 and -55, which leaves the right side to the button centred at 135. Moving
    // one line means checking its neighbours.
    incomePanel.incomeText = AddTextView(Place(income, "Income", {-120, 55}, {280, 70}),
                                         "<b>+{0} <sprite name=coin></b>", 1, 44, Style::ButtonText);
    incomePanel.incomeFrequencyText =
        AddTextView(Place(income, "Every", {-120, 0}, {280, 50}), "every {0} s", 1, 32, Style::LoadingText);
    incomePanel.levelText =
        AddTextView(Place(income, "Level", {-120, -55}, {280, 50}), "Cart lv {0}", 1, 32, Style::LoadingText);
    // The caption is left empty because this button carries two lines of its own: a fixed
    // "Upgrade" at height 30 and, below it at -35, the cost that the presenter fills in.
    Button& upgrade = AddButton(income, "Upgrade Button", "", Style::Button, {135, 0}, {240, 160});
    incomePanel.upgradeButton = upgrade;
    incomePanel.upgradeCostText = AddTextView(Place(upgrade.GetGameObject(), "Cost", {0, -35}, {230, 60}),
                                              "{0} <sprite name=coin>", 1, 36, Style::ButtonText);
    AddText(Place(upgrade.GetGameObject(), "Caption", {0, 30}, {230, 60}), "<b>Upgrade</b>", 40, Style::ButtonText);
    // The Id decides which income generator this panel shows and upgrades; a panel for another
    // generator needs that generator's Id here.
    incomePanel.Model()->SetAsset(context.Slot<IncomeGenerators::IncomeGeneratorReactiveAsset>("CiderCart"));

    GameObject& boost = Place(root, "Boost", Style::BoostOffset, Style::BoostSize);
    AddImage(boost, Style::HudPanel, Touches::Blocked);
    // The button is 110 tall and centred at 25, so it reaches from -30 to 80. The bar below is 28
    // tall and centred at -60, so it ends at -46, leaving a gap of 16 units between them.
    Button& boostButton = AddButton(boost, "Boost Button", "", Style::AdButton, {0, 25}, {340, 110});
    AddText(Stretch(boostButton.GetGameObject(), "Caption"), "<b>Income x2</b>", 40, Style::ButtonText);
    auto& boostPresenter = boost.AddComponent<AdPlacements::Presentation::BoostIncomeButtonPresenter>();
    boostPresenter.button = boostButton;
    // The bar is display only, as AddBar makes its slider non-interactable; its value is left to
    // the presenter.
    boostPresenter.slider = AddBar(Place(boost, "Time Left", {0, -60}, {320, 28}));
    boostPresenter.Model()->SetAsset(context.Slot<AdPlacements::IncomeBuffAdPlacementReactiveAsset>(""));
}

// The currencies the player holds and the shop and settings buttons. Coins
// that fly to the soft-currency counter land on its icon.
void BuildTopBar(SceneBuilder& builder, const GameScenesContext& context) {
    GameObject& root = CreateScreenRoot(builder, Style::TopBarLayer);
    GameObject& bar = TopStrip(root, "Bar", Style::TopBarHeight);
    AddImage(bar, Style::Bar, Touches::Blocked);
    auto inventory = context.Slot<Halvex::Inventory::InventoryItemCollectionReactiveAsset>("");
    auto provider = context.Slot<Halvex::Inventory::InventoryItemPresentationProviderReactiveAsset>("");
    // Used twice below, by the counter and by the particle presenter. Both must hold the same
    // slot, or icons started through one would not involve the other.
    auto softIcons =
        context.Slot<FlyingIcons::FlyingIconsControllerReactiveAsset>(GameSlotIds::SoftCurrencyFlyingIcons);
    // The order is the order on screen from left to right, and the first entry is the one that
    // receives flying icons. The loop bound has to change along with this list.
    const char* counters[] = {Currencies::SoftCurrency, Currencies::Gold, Currencies::Gems, Currencies::Fuel};
    for (int i = 0; i < 4; ++i) {
        // Each counter stands one spacing further right than the last: index 0 is at
        // CounterFirstX, index 2 at CounterFirstX plus two spacings. The height of -75 is meant
        // for the top-left anchor set just below.
        GameObject& counter =
            Place(bar, std::string("Counter ") + counters[i],
                  {Style::CounterFirstX + Style::CounterSpacing * static_cast<float>(i), -75}, Style::CounterSize);
        auto* rect = counter.GetComponent<Platform::Engine::RectTransform>();
        // Place measures from the parent's centre, so the anchors are moved to the bar's top-left
        // corner. Without this the counters would shift with the width of the bar.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        auto& owned = counter.AddComponent<Halvex::Inventory::OwnedInventoryItemPresenter>();
        owned.inventory = inventory;
        owned.presenter.presentationProvider = provider;
        // The presenter's own format builds the whole string, sprite first and then amount. The
        // text view therefore gets an empty format with no arguments and shows the string as it
        // comes.
        owned.presenter.texts.push_back(
            {"{sprite} {amount}", AddTextView(Stretch(counter, "Amount"), "", 0, 42, Style::ButtonText), {}});
        // Holds for the soft currency only because it is first in the list; reordering the list
        // would attach its icons to another counter.
        if (i == 0) {
            owned.presenter.flyingIconsControllers.push_back(softIcons);
            // The icons fly from where they were earned to this counter.
            GameObject& icons = counter.CreateChild("Flying Icons");
            // The child is made directly, not through Place or Stretch, so it has to be given its
            // rect here.
            icons.AddComponent<Platform::Engine::RectTransform>();
            auto& particles = icons.AddComponent<Platform::Engine::ParticleSystem>();
            particles.main.startLifetime = 0.6f;
            // Kept equal to the burst limit below, so that one full burst of 20 fits. Raise both
            // together.
            particles.main.maxParticles = 20;
            // Target and collision object are the same counter, so the icons head for the very
            // object they are to hit.
            particles.target = *counter.GetComponent<Platform::Engine::Transform>();
            particles.collisionObject = counter;
            auto& flying = icons.AddComponent<FlyingIcons::FlyingIconsPresenter>();
            flying.controller = softIcons;
            flying.particles = particles;
            flying.maxParticleCountPerBurst = 20;
        }
        // This model takes a plain item Id, not an asset, and it is set once the texts and any
        // flying-icons slot are in the list.
        owned.Model()->Set(counters[i]);
    }
    AddOpenButton(bar, context, SceneIds::Pages::Shop, "Shop", Style::ShopButtonOffset);
    AddOpenButton(bar, context, SceneIds::PopUps::SettingsPopUp, "Settings", Style::SettingsButtonOffset);
}

// The instant-income offer, shown only while the timed-ad manager offers it.
void BuildOfferHUD(SceneBuilder& builder, const GameScenesContext& context) {
    // Shares its layer with the game HUD, so neither is set to draw above the other by layer.
    GameObject& root = CreateScreenRoot(builder, Style::HudLayer);
    GameObject& offer = Place(root, "Instant Income", Style::OfferOffset, Style::OfferSize);
    auto& presenter = offer.AddComponent<AdPlacements::Presentation::InstantIncomeTimedAdPlacementButton>();
    Button& button = AddButton(offer, "Watch Button", "", Style::AdButton, {0, 0}, Style::OfferSize);
    // Hidden from the start, so no offer shows before the manager makes one. The presenter is on
    // the parent object, which stays active.
    button.GetGameObject().SetActive(false);
    presenter.button = button;
    presenter.instantIncomeAmountPresenter.presentationProvider =
        context.Slot<Halvex::Inventory::InventoryItemPresentationProviderReactiveAsset>("");
    // Here the amount comes before the sprite, the reverse of the top bar's counters. The text
    // view again has no format of its own and shows the finished string.
    presenter.instantIncomeAmountPresenter.texts.push_back(
        {"<b>Free {amount} {sprite}</b>",
         AddTextView(Place(button.GetGameObject(), "Reward", {0, 25}, {360, 70}), "", 0, 42, Style::ButtonText),
         {}});
    AddText(Place(button.GetGameObject(), "Caption", {0, -35}, {360, 50}), "Watch an ad", 32, Style::ButtonText);
    presenter.Model()->SetAsset(context.Slot<TimedAdPlacements::TimedAdPlacementManagerReactiveAsset>(""));
}

}  // namespace Halvex::Cragwight::Scenes
