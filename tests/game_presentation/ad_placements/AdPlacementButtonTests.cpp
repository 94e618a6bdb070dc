/*
 * Exercises two ad buttons on a real engine, with fakes in place of the ad logic. Each test builds
 * an inactive object, attaches the presenter and its widgets, puts a fake behind the presenter's
 * model asset and only then activates it. After that the fakes' public fields steer the test: it
 * sets a value, presses the button or steps the engine, and reads the watch counter, slider,
 * visibility or label.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ids/ItemIds.h"
#include "game_presentation/ad_placements/BoostIncomeButtonPresenter.h"
#include "game_presentation/ad_placements/InstantIncomeTimedAdPlacementButton.h"
#include "inventory/items/StackableInventoryItem.h"
#include "inventory/presentation/InventoryItemPresentationProvider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "tests/game_presentation/kit/PresentationTestKit.h"

namespace Halvex::Cragwight::AdPlacements::Presentation {
namespace {

using Platform::Engine::GameObject;
using Platform::Runtime::TimeSpan;
using Testing::AssetOf;

// Watching only counts; it changes neither the remaining time nor the permission to watch, so the
// test sets those fields itself and each expectation depends on one change.
class FakeBuff final : public IIncomeBuffAdPlacement {
public:
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<bool>> IsActive() const override { return active; }
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<bool>> CanWatchAd() const override {
        return canWatch;
    }
    // A plain value with no change notification, so a presenter has to read it again to notice a
    // new one. That is why the test steps the engine after changing it.
    TimeSpan ActiveTimeLeft() const override { return left; }
    // The full length of the bar: 300 seconds left gives 300 / 900 = 1/3.
    TimeSpan MaxActiveTime() const override { return TimeSpan::FromSeconds(900); }
    // Returns a task that is already complete, so the count can be checked right after the press,
    // without stepping the engine.
    Platform::Tasks::Task<bool> WatchAd() override {
        ++watches;
        return Platform::Tasks::FromResult(true);
    }

    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> active =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> canWatch =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(true);
    TimeSpan left;
    int watches = 0;
};

// The virtual base lets FakeInstantIncome combine this class with the instant income interface and
// still hold a single ITimedAdPlacement, for which the overrides here serve. Used on its own, it
// plays an offer of a different kind.
class FakeOffer : public virtual TimedAdPlacements::ITimedAdPlacement {
public:
    bool CanBeActivated() const override { return true; }
    int ShowPriority() const override { return 0; }
    float ActiveTimeInSeconds() const override { return 30; }
    Platform::Tasks::Task<bool> Watch() override {
        ++watches;
        return Platform::Tasks::FromResult(true);
    }
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnAdWatched() const override { return watched; }

    int watches = 0;
    std::shared_ptr<Platform::Reactive::Subject<Platform::Runtime::Unit>> watched =
        std::make_shared<Platform::Reactive::Subject<Platform::Runtime::Unit>>();
};

class FakeInstantIncome final : public FakeOffer, public IInstantIncomeTimedAdPlacement {
public:
    Platform::Reactive::ReadOnlyReactivePropertyPtr<Halvex::Inventory::InventoryItemPtr> Reward() const override {
        return reward;
    }
    // Starts at 1000 so that the label also has to shorten the number, to 1k. Being reactive, it
    // can change after the offer has ended.
    std::shared_ptr<Platform::Reactive::ReactiveProperty<Halvex::Inventory::InventoryItemPtr>> reward =
        std::make_shared<Platform::Reactive::ReactiveProperty<Halvex::Inventory::InventoryItemPtr>>(
            Halvex::Inventory::StackableInventoryItem<BigNumber>::Make(ItemIds::Currencies::SoftCurrency,
                                                                       BigNumber(1000)));
};

// Only the active offer matters to the button test; the setter discards its argument and both
// times are zero.
class FakeManager final : public TimedAdPlacements::ITimedAdPlacementManager {
public:
    Platform::Engine::Vector2 AdFrequencyRangeInSeconds() const override { return {60, 120}; }
    void SetAdFrequencyRangeInSeconds(Platform::Engine::Vector2) override {}
    std::shared_ptr<
        Platform::Reactive::IReadOnlyReactiveProperty<std::shared_ptr<TimedAdPlacements::ITimedAdPlacement>>>
    ActiveTimedAd() const override {
        return active;
    }
    TimeSpan ActiveTimeLeft() const override { return {}; }
    TimeSpan TotalActiveTime() const override { return {}; }

    // Starts out holding null, which stands for no offer.
    std::shared_ptr<Platform::Reactive::ReactiveProperty<std::shared_ptr<TimedAdPlacements::ITimedAdPlacement>>>
        active = std::make_shared<
            Platform::Reactive::ReactiveProperty<std::shared_ptr<TimedAdPlacements::ITimedAdPlacement>>>();
};

// The returned component belongs to the new child object, so the reference is good only as long as
// that object exists.
Platform::Engine::Button& MakeButton(GameObject& parent) {
    GameObject& object = parent.CreateChild("Button");
    object.AddComponent<Platform::Engine::RectTransform>();
    return object.AddComponent<Platform::Engine::Button>();
}

TEST(AdPlacementButtons, BoostWatchesOnlyWhileThereIsRoomAndItsBarFollowsTheTimeLeft) {
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    auto buff = std::make_shared<FakeBuff>();
    GameObject& root = engine.CreateGameObject("Boost");
    // Inactive while it is being wired, so the presenter is first enabled by the later
    // SetActive(true), when its button, slider and model are all in place.
    root.SetActive(false);
    auto& presenter = root.AddComponent<BoostIncomeButtonPresenter>();
    presenter.button = MakeButton(root);
    GameObject& sliderObject = root.CreateChild("Slider");
    sliderObject.AddComponent<Platform::Engine::RectTransform>();
    presenter.slider = sliderObject.AddComponent<Platform::Engine::Slider>();
    presenter.Model()->SetAsset(AssetOf<IIncomeBuffAdPlacement>(buff));
    root.SetActive(true);

    presenter.button->Invoke();
    EXPECT_EQ(buff->watches, 1);
    // No engine step in between: the next press must already respect the new value.
    buff->canWatch->SetValue(false);
    presenter.button->Invoke();
    EXPECT_EQ(buff->watches, 1);

    buff->left = TimeSpan::FromSeconds(300);
    // One frame, enough for the presenter to read the remaining time again.
    engine.Step(1.0f / 60);
    EXPECT_NEAR(presenter.slider->Value(), 1.0f / 3, 1e-6f);
    // One second less moves the bar from about 0.3333 to 0.3322, far more than the tolerance, so a
    // bar that was set once and never refreshed would fail.
    buff->left = TimeSpan::FromSeconds(299);
    engine.Step(1.0f / 60);
    EXPECT_NEAR(presenter.slider->Value(), 299.0f / 900, 1e-6f);
}

TEST(AdPlacementButtons, TheOfferButtonShowsOnlyWhileItsKindIsOfferedWithTheReward) {
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    auto manager = std::make_shared<FakeManager>();
    // The look supplies the text that replaces {sprite} in the label; its own braces stay in the
    // result, giving "1k {coin}".
    std::vector<std::shared_ptr<Halvex::Inventory::InventoryItemPresentationConfig>> looks{
        Halvex::Inventory::InventoryItemPresentationConfig::Builder()
            .SetTypeId(ItemIds::Currencies::SoftCurrency)
            .SetTextSpriteTag("{coin}")
            .Build()};
    GameObject& root = engine.CreateGameObject("Offer");
    root.SetActive(false);
    auto& presenter = root.AddComponent<InstantIncomeTimedAdPlacementButton>();
    presenter.button = MakeButton(root);
    UI::TextView& label = Testing::MakeTextView(presenter.button->GetGameObject(), "Reward");
    presenter.instantIncomeAmountPresenter.presentationProvider =
        AssetOf<Halvex::Inventory::IInventoryItemPresentationProvider>(
            std::make_shared<Halvex::Inventory::InventoryItemPresentationProvider>(looks));
    presenter.instantIncomeAmountPresenter.texts.push_back({"{amount} {sprite}", label, {}});
    presenter.Model()->SetAsset(AssetOf<TimedAdPlacements::ITimedAdPlacementManager>(manager));
    root.SetActive(true);
    // The presenter sits on the root, and visibility is checked on the button's object. The root
    // stays active while the button is hidden, so the presenter can still react to the next offer.
    GameObject& button = presenter.button->GetGameObject();
    EXPECT_FALSE(button.ActiveSelf()) << "no offer";

    auto offer = std::make_shared<FakeInstantIncome>();
    manager->active->SetValue(offer);
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_EQ(Testing::PlainText(label), "1k {coin}");
    presenter.button->Invoke();
    EXPECT_EQ(offer->watches, 1);

    // Another kind of offer counts as none.
    auto other = std::make_shared<FakeOffer>();
    manager->active->SetValue(other);
    EXPECT_FALSE(button.ActiveSelf());
    // Pressed while hidden: neither the earlier offer nor the new one may be watched.
    presenter.button->Invoke();
    EXPECT_EQ(offer->watches, 1);
    EXPECT_EQ(other->watches, 0);
    // If the presenter still listened to the first offer, the label would now read "5 {coin}".
    offer->reward->SetValue(
        Halvex::Inventory::StackableInventoryItem<BigNumber>::Make(ItemIds::Currencies::SoftCurrency, BigNumber(5)));
    EXPECT_EQ(Testing::PlainText(label), "1k {coin}") << "the ended offer's reward is no longer followed";

    // Going from an offer of another kind to none must leave the button hidden.
    manager->active->SetValue(nullptr);
    EXPECT_FALSE(button.ActiveSelf());
}

}  // namespace
}  // namespace Halvex::Cragwight::AdPlacements::Presentation
