/*
 * Tests the HUD presenters by building small screens in code, changing the model behind them and
 * reading back texts, colours and visibility. The countdown, level, game-over and income tests
 * take their models from a GameFixture. The rewards pop-up runs on its real controller in an
 * engine of its own, and the idle pop-up on a fake controller whose advert ends when the test says
 * so. Presenters under a model are wired on an inactive root, given that model and then switched
 * on; after that, clicks are made with Invoke and frames pass when the test steps the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pooled_presenters/PooledReactiveAssetReferenceComponentsManager.h"
#include "game/ids/ItemIds.h"
#include "game_presentation/hud/DayTimeProgressPresenter.h"
#include "game_presentation/hud/GameOverPopUpPresenter.h"
#include "game_presentation/hud/IdlePopUpPresenter.h"
#include "game_presentation/hud/IncomeGeneratorUpgradePresenter.h"
#include "game_presentation/hud/LevelTextPresenter.h"
#include "game_presentation/hud/LevelUpButtonPresenter.h"
#include "game_presentation/hud/RewardsPopUpPresenter.h"
#include "inventory/items/StackableInventoryItem.h"
#include "inventory/presentation/InventoryItemPresentationProvider.h"
#include "inventory/presenters/InventoryItemPresenter.h"
#include "inventory/rewards/RewardsPopUpController.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "scenes_ui/scene_management/SceneRoot.h"
#include "tests/game/fixture/GameFixture.h"
#include "tests/game/fixture/RecordingSceneLoader.h"
#include "tests/game_presentation/kit/PresentationTestKit.h"
#include "tests/inventory/presenters/PresenterTestSupport.h"

namespace Halvex::Cragwight {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Testing::AssetOf;
using Testing::PlainText;
using Currencies = ItemIds::Currencies;

// The returned reference belongs to the new child, which lives as long as its parent does, so
// callers can store it in a presenter.
Platform::Engine::Button& MakeButton(GameObject& parent, const char* name) {
    GameObject& object = parent.CreateChild(name);
    object.AddComponent<Platform::Engine::RectTransform>();
    return object.AddComponent<Platform::Engine::Button>();
}

class HudPresenters : public ::testing::Test {
protected:
    // Wraps the game's own instance of an interface as the asset a presenter expects. Presenter
    // and test then look at the same object, so a change made through the fixture reaches the
    // screen.
    template <class V>
    auto Slot() {
        return AssetOf<V>(game.Container().Get<V>());
    }

    Testing::GameFixture game;
};

TEST_F(HudPresenters, CountdownShowsTheDayLeftThenAFlashingZeroAtNight) {
    GameObject& root = game.Engine().CreateGameObject("Countdown");
    root.SetActive(false);
    auto& presenter = root.AddComponent<DayTime::Presentation::DayTimeProgressPresenter>();
    GameObject& viewObject = root.CreateChild("Time");
    auto& label = viewObject.AddComponent<Platform::Engine::Label>();
    auto& view = viewObject.AddComponent<UI::TimeSpanView>();
    view.text = label;
    view.format = "{0}";
    view.formatArgumentCount = 1;
    presenter.timeSpanView = view;
    presenter.levelController = Slot<Levels::ILevelController>();
    presenter.presenterActionQueue = Slot<ActionQueues::IActionQueue>();
    presenter.Model()->SetAsset(Slot<DayTime::IDayTimeController>());
    root.SetActive(true);

    // The day has only just begun and no frame has run, so the whole duration is left. It is read
    // from the config, which keeps the test valid if the length of the day changes.
    const float day = game.DayTime().Config()->DayDurationSeconds;
    EXPECT_EQ(view.CurrentContext()->timeSpan, Platform::Runtime::TimeSpan::FromSeconds(day));
    EXPECT_EQ(label.color, presenter.timeSpanColorDay);
    EXPECT_FALSE(presenter.IsFlashing());

    game.StartNight();
    EXPECT_EQ(view.CurrentContext()->timeSpan, Platform::Runtime::TimeSpan());
    // At nightfall the label gets the high colour itself. It is not FlashColor(0), which would be
    // the low one; the swing takes over once frames run.
    EXPECT_EQ(label.color, presenter.timeSpanColorNightHighIntensity);
    EXPECT_TRUE(presenter.IsFlashing());
    // The two samples, 0.4 s and 0.8 s into the night, fall on different points of the swing, so a
    // colour that stood still would fail.
    game.StepSeconds(0.4f);
    const Color halfWay = label.color;
    game.StepSeconds(0.4f);
    EXPECT_NE(label.color, halfWay) << "the colour swings";
    EXPECT_LT(label.color.r, presenter.timeSpanColorNightHighIntensity.r);

    game.StartDay();
    EXPECT_FALSE(presenter.IsFlashing());
    EXPECT_EQ(view.CurrentContext()->timeSpan, Platform::Runtime::TimeSpan::FromSeconds(day));
    EXPECT_EQ(label.color, presenter.timeSpanColorDay);
}

TEST(DayTimeFlash, SwingsFromTheLowColourTowardsTheHighOneAndBack) {
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    GameObject& root = engine.CreateGameObject("Countdown");
    auto& presenter = root.AddComponent<DayTime::Presentation::DayTimeProgressPresenter>();
    // From black to white the red channel equals the fraction of the way between the two colours,
    // so it can be compared directly.
    presenter.timeSpanColorNightLowIntensity = {0, 0, 0, 1};
    presenter.timeSpanColorNightHighIntensity = {1, 1, 1, 1};
    struct Case {
        float elapsed;
        float red;
    };
    // The fraction rises by 1 per second up to 0.8 and falls back at the same rate, a period of
    // 1.6 s that does not reach the high colour. At 1.2 s it is 0.4 past the peak, so 0.8 - 0.4 =
    // 0.4.
    for (const Case& c : {Case{0, 0}, Case{0.4f, 0.4f}, Case{0.8f, 0.8f}, Case{1.2f, 0.4f}, Case{1.6f, 0}})
        EXPECT_NEAR(presenter.FlashColor(c.elapsed).r, c.red, 1e-5f) << c.elapsed;
}

TEST_F(HudPresenters, AfterALevelResetTheCountdownWaitsForThePresenterQueue) {
    GameObject& root = game.Engine().CreateGameObject("Countdown");
    root.SetActive(false);
    auto& presenter = root.AddComponent<DayTime::Presentation::DayTimeProgressPresenter>();
    GameObject& viewObject = root.CreateChild("Time");
    auto& view = viewObject.AddComponent<UI::TimeSpanView>();
    view.text = viewObject.AddComponent<Platform::Engine::Label>();
    presenter.timeSpanView = view;
    presenter.levelController = Slot<Levels::ILevelController>();
    presenter.presenterActionQueue = Slot<ActionQueues::IActionQueue>();
    presenter.Model()->SetAsset(Slot<DayTime::IDayTimeController>());
    root.SetActive(true);

    // Moves the game away from the start of the day, so that the time left can be told apart from
    // a full day.
    game.StepSeconds(10);
    // A reset queues the mine's regeneration: the countdown restarts when
    // the queue has run it, later in the frame, from the day's progress then.
    game.Level().DebugLevelReset();
    EXPECT_FALSE(game.PresenterActionQueue().IsEmpty()->Value());
    game.Step();
    ASSERT_TRUE(game.PresenterActionQueue().IsEmpty()->Value());
    const float day = game.DayTime().Config()->DayDurationSeconds;
    // Read after the step, because the countdown restarts from the progress at the moment the
    // queue has run. The check that follows keeps the expected value from shrinking to a plain
    // full day.
    const float progress = game.DayTime().PhaseProgress()->Value();
    ASSERT_GT(progress, 0.0f);
    EXPECT_EQ(view.CurrentContext()->timeSpan, Platform::Runtime::TimeSpan::FromSeconds(day * (1 - progress)));
    // In between the view counts down by itself; the presenter leaves it.
    const auto shown = view.CurrentContext()->timeSpan;
    // The context is what the presenter last handed to the view. It must stay the same over these
    // frames; a presenter that pushed the time again in each frame would change it.
    game.StepFrames(3);
    EXPECT_EQ(view.CurrentContext()->timeSpan, shown);
}

TEST_F(HudPresenters, LevelTextAndTheLevelUpButtonFollowTheLevel) {
    GameObject& root = game.Engine().CreateGameObject("Level");
    root.SetActive(false);
    auto& text = root.AddComponent<Levels::Presentation::LevelTextPresenter>();
    text.levelText = Testing::MakeTextView(root, "Text", "Level {0}", 1);
    text.Model()->SetAsset(Slot<Levels::ILevelController>());
    GameObject& buttonObject = root.CreateChild("Level Up");
    auto& handler = buttonObject.AddComponent<ActiveAnimations::ActiveHandler>();
    // The presenter sits on the root and not on the object it hides, so that it stays active and
    // can show the button again.
    auto& button = root.AddComponent<Levels::Presentation::LevelUpButtonPresenter>();
    button.levelUpButtonActiveHandler = handler;
    button.levelUpButton = MakeButton(buttonObject, "Button");
    button.Model()->SetAsset(Slot<Levels::ILevelController>());
    root.SetActive(true);
    game.Step();

    EXPECT_EQ(PlainText(*text.levelText), "Level 1");
    EXPECT_FALSE(buttonObject.ActiveSelf()) << "no fuel yet";
    // Invoke reaches the button although it is hidden, so this shows that the click itself refuses
    // to raise the level without fuel, not just that the player cannot press it.
    button.levelUpButton->Invoke();
    EXPECT_EQ(game.Level().Level()->Value(), 1);

    game.Give(Currencies::Fuel, 100);
    // The frames give the handler time to show the button.
    game.StepFrames(2);
    EXPECT_TRUE(buttonObject.ActiveSelf());
    button.levelUpButton->Invoke();
    EXPECT_EQ(game.Level().Level()->Value(), 2);
    // No step after the click: the text has to follow the level at once.
    EXPECT_EQ(PlainText(*text.levelText), "Level 2");
}

TEST_F(HudPresenters, GameOverShowsTheLostLevelAndRetryRestartsIt) {
    // Far more damage than the base has health. The level must be lost before the screen is
    // loaded, since the presenter is meant to start from a lost level.
    game.Base().HealthController()->Damage(1e6f);
    ASSERT_TRUE(game.Level().HasLost()->Value());
    GameObject* made = nullptr;
    Cragwight::Presentation::GameOverPopUpPresenter* presenter = nullptr;
    made = &Testing::LoadScreen(
        game.Engine(), "s_GameOverPopUp",
        [&](GameObject& root) {
            // LoadScreen hands over the root for building; it is switched off while it is being
            // wired and on again as the last act.
            root.SetActive(false);
            presenter = &root.AddComponent<Cragwight::Presentation::GameOverPopUpPresenter>();
            presenter->levelText = Testing::MakeTextView(root, "Level", "Level {0}", 1);
            presenter->retryButton = MakeButton(root, "Retry");
            presenter->Model()->SetAsset(Slot<Levels::ILevelController>());
            root.SetActive(true);
        },
        [this] { game.Step(); });
    EXPECT_EQ(PlainText(*presenter->levelText), "Level 1");
    // Taken as a starting point, so the check below counts just the unloads caused by the retry.
    const int unloads = game.GameOverPopUp().unloads;
    presenter->retryButton->Invoke();
    presenter->retryButton->Invoke();  // a second click of the same frame does nothing more
    EXPECT_FALSE(game.Level().HasLost()->Value());
    EXPECT_EQ(game.GameOverPopUp().unloads, unloads + 1);
    // The second click finds the level already restarted and must pass quietly, without an error
    // in the log.
    EXPECT_EQ(game.Log().Count(Platform::Engine::LogLevel::Error), 0u);
    (void)made;
}

// The rewards pop-up over the real controller, its loader only counting.
class RewardsPopUp : public ::testing::Test {
protected:
    // Builds the whole pop-up once per test: the look of a coin, a template for a single item, and
    // a screen with a plain and a scrolling list. The members it uses are declared below but are
    // already initialised when this body starts. The presenter gets its controller last and is
    // then switched on.
    RewardsPopUp() {
        std::vector<std::shared_ptr<Halvex::Inventory::InventoryItemPresentationConfig>> looks{
            Halvex::Inventory::InventoryItemPresentationConfig::Builder()
                .SetTypeId(Currencies::SoftCurrency)
                .SetSingular("Coin")
                .SetPlural("Coins")
                .Build()};
        auto provider = AssetOf<Halvex::Inventory::IInventoryItemPresentationProvider>(
            std::make_shared<Halvex::Inventory::InventoryItemPresentationProvider>(looks));
        // One manager serves both lists, so they share the item template and whatever the manager
        // keeps of it.
        auto manager = AssetOf<ReactiveAssets::IPooledReactiveAssetReferenceComponentsManager>(
            std::make_shared<ReactiveAssets::PooledReactiveAssetReferenceComponentsManager>());
        // The template's function outlives this constructor and runs when an item is made, so it
        // takes the provider by value and not by reference.
        auto item = Platform::Engine::SceneSystem::Of(engine).RegisterTemplate("Item", [provider](GameObject& root) {
            root.AddComponent<Platform::Engine::RectTransform>();
            auto& presenter = root.AddComponent<Halvex::Inventory::Presentation::InventoryItemPresenter>();
            presenter.presenter.presentationProvider = provider;
            UI::TextView& view = Testing::MakeTextView(root, "Label");
            // The item's amount and name fill the placeholders, for example "100 Coins", with the
            // plural from the look above.
            presenter.presenter.texts.push_back({"{amount} {name}", view, {}});
        });
        root = &Testing::LoadScreen(
            engine, "s_RewardsPopUp",
            [&](GameObject& screen) {
                screen.SetActive(false);
                presenter = &screen.AddComponent<Inventory::Presentation::RewardsPopUpPresenter>();
                presenter->titleView = Testing::MakeTextView(screen, "Title", "{0}", 1);
                presenter->closeButtons = {MakeButton(screen, "Close")};
                // Gives a list its manager, item template and parent, and returns the grid that
                // the presenter shows or hides. The type of the list is left open with auto so
                // that the same code fits both presenter fields.
                auto list = [&](const char* name, auto& pooled) -> GameObject& {
                    GameObject& grid = screen.CreateChild(name);
                    pooled.manager = manager;
                    pooled.presenterTemplate.objectTemplate = item;
                    pooled.parent = grid.AddComponent<Platform::Engine::RectTransform>();
                    return grid;
                };
                presenter->defaultItemView = list("Grid", presenter->defaultItemPresenters);
                presenter->scrollableDefaultItemView = list("Scroll", presenter->scrollableDefaultItemPresenters);
                presenter->Model()->SetAsset(AssetOf<Halvex::Inventory::IRewardsPopUpController>(controller));
                screen.SetActive(true);
            },
            [this] { engine.Step(1.0f / 60); });
    }

    // Makes separate stacks with different amounts, 100, 101, 102 and so on. The first is known to
    // be 100, which the text check on the front item relies on.
    static std::vector<Halvex::Inventory::InventoryItemPtr> Coins(int count) {
        std::vector<Halvex::Inventory::InventoryItemPtr> items;
        for (int i = 0; i < count; ++i)
            items.push_back(Halvex::Inventory::StackableInventoryItem<BigNumber>::Make(Currencies::SoftCurrency,
                                                                                       BigNumber(100 + i)));
        return items;
    }
    std::size_t Shown(
        const ReactiveAssets::PooledReactiveAssetReferenceComponents<Halvex::Inventory::IInventoryItem>& list) const {
        // The collection is null until a list has been filled, which counts as nothing shown.
        return list.FilledActiveComponents() ? list.FilledActiveComponents()->size() : 0;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60);
    }

    // First of the members, because the log sink below is attached to it during initialisation. In
    // the same way the loader has to stand above the controller that receives it.
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = [this] {
        auto sink = std::make_shared<Platform::Engine::CaptureLogSink>();
        engine.Log().AddSink(sink);
        return sink;
    }();
    std::shared_ptr<Testing::RecordingSceneLoader> loader = std::make_shared<Testing::RecordingSceneLoader>();
    std::shared_ptr<Halvex::Inventory::RewardsPopUpController> controller =
        std::make_shared<Halvex::Inventory::RewardsPopUpController>(loader);
    Inventory::Presentation::RewardsPopUpPresenter* presenter = nullptr;
    GameObject* root = nullptr;
};

TEST_F(RewardsPopUp, EightRewardsUseThePlainGridNineScrollNoneShowNeither) {
    struct Case {
        int rewards;
        bool grid;
        bool scroll;
    };
    // The cases run one after another on the same pop-up, so each also tests the change from the
    // one before: from grid to scroll, from scroll to nothing and back to the grid. 8 and 9 are
    // the two sides of the limit.
    for (const Case& c : {Case{8, true, false}, Case{9, false, true}, Case{0, false, false}, Case{1, true, false}}) {
        // The task is dropped on purpose: waiting for it here would block the thread that has to
        // step the frames.
        controller->Show(Coins(c.rewards), "Loot").Forget();
        Step(2);
        EXPECT_EQ(presenter->defaultItemView->ActiveSelf(), c.grid) << c.rewards;
        EXPECT_EQ(presenter->scrollableDefaultItemView->ActiveSelf(), c.scroll) << c.rewards;
        // Adding both lists catches leftovers. If the 8 items of the first case stayed in the grid
        // while 9 were scrolling, the sum would be 17.
        EXPECT_EQ(Shown(presenter->defaultItemPresenters) + Shown(presenter->scrollableDefaultItemPresenters),
                  static_cast<std::size_t>(c.rewards));
        EXPECT_EQ(PlainText(*presenter->titleView), "Loot");
        // Nothing else is waiting, so closing leaves the pop-up shut and the next case starts from
        // a closed one.
        presenter->closeButtons[0]->Invoke();
        EXPECT_FALSE(controller->IsPopUpOpen()->Value());
    }
}

TEST_F(RewardsPopUp, ASecondShowOpenedAsTheFirstClosesIsShownThoughTheSceneStaysLoaded) {
    // Both calls come before a frame has run: the first opens and the second has to wait until it
    // is closed.
    controller->Show(Coins(1), "First").Forget();
    controller->Show(Coins(3), "Second").Forget();
    Step(2);
    ASSERT_TRUE(controller->IsPopUpOpen()->Value());
    EXPECT_EQ(PlainText(*presenter->titleView), "First");
    EXPECT_EQ(Shown(presenter->defaultItemPresenters), 1u);

    // Closed and opened again within frames: the scene never unloads, the
    // presenter is never enabled again.
    presenter->closeButtons[0]->Invoke();
    Step(2);
    ASSERT_TRUE(controller->IsPopUpOpen()->Value());
    EXPECT_EQ(PlainText(*presenter->titleView), "Second");
    EXPECT_EQ(Shown(presenter->defaultItemPresenters), 3u);
    // The three new stacks start at 100 again, so the front item reads "100 Coins" if the list was
    // filled in the order given.
    auto first = presenter->defaultItemPresenters.FilledActiveComponents()->front();
    EXPECT_EQ(PlainText(*first->GetGameObject().GetComponentInChildren<UI::TextView>()), "100 Coins");

    // No title keeps the last one.
    presenter->closeButtons[0]->Invoke();
    // Here the pop-up is closed before the next rewards are requested, the opposite order to the
    // two calls at the top.
    controller->Show(Coins(2), std::nullopt).Forget();
    Step(2);
    EXPECT_EQ(PlainText(*presenter->titleView), "Second");
    EXPECT_EQ(Shown(presenter->defaultItemPresenters), 2u);
}

TEST_F(RewardsPopUp, CloseButtonsDropClicksWhileTheSceneIsNotInteractable) {
    controller->Show(Coins(1), "Loot").Forget();
    Step();
    // Calls the root's unload hook directly, which puts the scene into its closing state without a
    // real unload.
    SceneManagement::SceneRoot::Get(*root)->OnBeforeSceneUnload();
    // The button works as before, but the presenter must ignore it, or the pop-up would be closed
    // a second time during the unload.
    presenter->closeButtons[0]->Invoke();
    EXPECT_TRUE(controller->IsPopUpOpen()->Value());
}

TEST_F(HudPresenters, IncomePanelShowsPaymentRhythmLevelAndNextPrice) {
    GameObject& root = game.Engine().CreateGameObject("Income");
    root.SetActive(false);
    auto& panel = root.AddComponent<IncomeGenerators::Presentation::IncomeGeneratorUpgradePresenter>();
    panel.incomeText = Testing::MakeTextView(root, "Income", "+{0}", 1);
    panel.incomeFrequencyText = Testing::MakeTextView(root, "Every", "every {0} s", 1);
    panel.upgradeCostText = Testing::MakeTextView(root, "Cost", "{0}", 1);
    panel.levelText = Testing::MakeTextView(root, "Level", "Lv {0}", 1);
    panel.upgradeButton = MakeButton(root, "Upgrade");
    panel.Model()->SetAsset(
        AssetOf<IncomeGenerators::IIncomeGenerator>(std::static_pointer_cast<IncomeGenerators::IIncomeGenerator>(
            game.Container().Get<IncomeGenerators::IIncomeGenerator>("CiderCart"))));
    root.SetActive(true);

    auto& upgrade = *game.IncomeGenerator().LevelUpgrade();
    EXPECT_EQ(PlainText(*panel.levelText), "Lv 0");
    // Expected texts are taken from the generator instead of being written out, so a change to its
    // balance does not break the test.
    EXPECT_EQ(PlainText(*panel.incomeText), "+" + game.IncomeGenerator().IncomePerTick()->Value().ToString());
    const std::string firstPrice = PlainText(*panel.upgradeCostText);
    EXPECT_EQ(firstPrice,
              IncomeGenerators::Presentation::IncomeGeneratorUpgradePresenter::NextLevelSoftCost(upgrade).ToString());
    // Without this check, a presenter and a cost that were both stuck at 0 would pass the
    // comparison above.
    EXPECT_NE(firstPrice, "0");

    // One times a thousand cubed, a billion, to pay for the upgrades.
    game.GiveSoftCurrency(BigNumber(1, 3));
    panel.upgradeButton->Invoke();
    EXPECT_EQ(upgrade.CurrentLevel()->Value(), 1);
    EXPECT_EQ(PlainText(*panel.levelText), "Lv 1");
    // The purchase happens in the condition, so the body is empty; the loop ends at the first
    // refusal. The panel has to follow upgrades made behind its back, not just its own clicks.
    while (upgrade.TryUpgrade()) {
    }
    EXPECT_EQ(PlainText(*panel.upgradeCostText), "0") << "nothing more to buy";

    using Panel = IncomeGenerators::Presentation::IncomeGeneratorUpgradePresenter;
    // Takes ticks per second and returns the pause between them. Zero ticks give 0 instead of a
    // division by zero, 2 give 0.5, and 1.2 give 1 / 1.2 = 0.8333, rounded to two decimals.
    EXPECT_EQ(Panel::SecondsBetweenTicks(BigNumber(0)), 0.0f);
    EXPECT_FLOAT_EQ(Panel::SecondsBetweenTicks(BigNumber(2)), 0.5f);
    EXPECT_FLOAT_EQ(Panel::SecondsBetweenTicks(BigNumber(1.2f)), 0.83f);
}

// An idle-income controller whose pop-up the test opens.
class FakeIdleIncome final : public IdleIncome::IIdleIncomeController {
public:
    Platform::Reactive::ReadOnlyReactivePropertyPtr<Platform::Runtime::DateTimeOffset> LastClaimedTime()
        const override {
        return lastClaimed;
    }
    BigNumber LastIdleReward() const override { return reward; }
    // Fixed times, so the slider's expected value is known: 1.5 h of 4 h is 0.375.
    Platform::Runtime::TimeSpan CurrentIdleTime() const override { return Platform::Runtime::TimeSpan(1, 30, 0); }
    Platform::Runtime::TimeSpan MaxIdleTime() const override { return Platform::Runtime::TimeSpan(4, 0, 0); }
    // Just counts. Reward and idle time stay as they are after a claim, so the same pop-up can be
    // claimed again later in the test.
    void ClaimIdleReward() override { ++claims; }
    // Starts a new pending task per call and keeps its source in the ad member. The advert thus
    // runs until the test sets a result, which makes the time in between observable.
    Platform::Tasks::Task<bool> WatchDoubleIncomeAd() override {
        ad.emplace();
        return ad->Task();
    }

    BigNumber reward{120};
    int claims = 0;
    // Empty until an advert has been requested, so it also tells whether the button reached the
    // controller.
    std::optional<Platform::Tasks::TaskCompletionSource<bool>> ad;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<Platform::Runtime::DateTimeOffset>> lastClaimed =
        std::make_shared<Platform::Reactive::ReactiveProperty<Platform::Runtime::DateTimeOffset>>();
};

TEST(IdlePopUp, ShowsTheRewardAndTimeAndPaysOnceOrTwiceWithTheAd) {
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    auto idle = std::make_shared<FakeIdleIncome>();
    auto icons = std::make_shared<Halvex::Inventory::Testing::FakeFlyingIcons>();
    std::vector<std::shared_ptr<Halvex::Inventory::InventoryItemPresentationConfig>> looks{
        Halvex::Inventory::InventoryItemPresentationConfig::Builder().SetTypeId(Currencies::SoftCurrency).Build()};
    IdleIncome::Presentation::IdlePopUpPresenter* presenter = nullptr;
    GameObject& root = Testing::LoadScreen(
        engine, "s_IdlePopUp",
        [&](GameObject& screen) {
            screen.SetActive(false);
            presenter = &screen.AddComponent<IdleIncome::Presentation::IdlePopUpPresenter>();
            // The fake records the bursts of icons instead of flying them, so their numbers can be
            // compared.
            presenter->flyingIconsController = Testing::AssetOf<FlyingIcons::IFlyingIconsController>(icons);
            presenter->rewardPresenter.presentationProvider =
                AssetOf<Halvex::Inventory::IInventoryItemPresentationProvider>(
                    std::make_shared<Halvex::Inventory::InventoryItemPresentationProvider>(looks));
            presenter->rewardPresenter.texts.push_back({"+{amount}", Testing::MakeTextView(screen, "Reward"), {}});
            presenter->timerText = Testing::MakeTextView(screen, "Timer", "{0} / {1}", 2);
            // The claim button is one of the close buttons: closing the pop-up is what pays the
            // plain reward.
            presenter->closeButtons = {MakeButton(screen, "Claim")};
            presenter->watchAdButton = MakeButton(screen, "Double");
            GameObject& slider = screen.CreateChild("Slider");
            slider.AddComponent<Platform::Engine::RectTransform>();
            presenter->idleTimeSlider = slider.AddComponent<Platform::Engine::Slider>();
            presenter->Model()->SetAsset(AssetOf<IdleIncome::IIdleIncomeController>(idle));
            screen.SetActive(true);
        },
        [&engine] { engine.Step(1.0f / 60); });
    EXPECT_EQ(PlainText(*presenter->rewardPresenter.texts[0].TextView), "+120");
    EXPECT_EQ(PlainText(*presenter->timerText), "1h 30m / 4h 0m");
    EXPECT_FLOAT_EQ(presenter->idleTimeSlider->Value(), 0.375f);

    presenter->closeButtons[0]->Invoke();
    EXPECT_EQ(idle->claims, 1);
    ASSERT_EQ(icons->bursts.size(), 1u);
    // The first number is the reward of 120 itself. Both numbers are doubled in the burst that
    // follows the advert.
    EXPECT_EQ(icons->bursts[0], (std::pair<std::int32_t, std::int32_t>{120, 50}));

    // While the ad runs the pop-up takes no other click.
    presenter->watchAdButton->Invoke();
    // Must hold before the source is used further down, since reading an empty optional is
    // undefined.
    ASSERT_TRUE(idle->ad);
    presenter->closeButtons[0]->Invoke();
    EXPECT_EQ(idle->claims, 1);
    idle->ad->SetResult(true);
    // The pop-up picks up the finished advert during a step, so the second burst is looked for
    // after one frame.
    engine.Step(1.0f / 60);
    ASSERT_EQ(icons->bursts.size(), 2u);
    EXPECT_EQ(icons->bursts[1], (std::pair<std::int32_t, std::int32_t>{240, 100}));
    presenter->closeButtons[0]->Invoke();
    // The count goes from 1 to 2 with this click alone, so the doubled payment did not pass
    // through ClaimIdleReward.
    EXPECT_EQ(idle->claims, 2) << "clicks are taken again once the ad is over";
    (void)root;

    using Popup = IdleIncome::Presentation::IdlePopUpPresenter;
    // The count drops the fraction, so 5.9 gives 5. The last number is 3 times a thousand to the
    // fifth, 3 * 10^15, which does not fit into 32 bits and is held at the largest value instead
    // of wrapping round.
    EXPECT_EQ(Popup::IconCount(BigNumber(0)), 0);
    EXPECT_EQ(Popup::IconCount(BigNumber(5.9f)), 5);
    EXPECT_EQ(Popup::IconCount(BigNumber(3, 5)), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace Halvex::Cragwight
