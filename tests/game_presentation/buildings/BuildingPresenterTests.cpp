/*
 * Runs the building presenters against a whole game from the fixture and checks what they show on
 * plain engine objects. Each root is built inactive, given its references and only then activated,
 * so the presenters are first enabled with everything in place. From there the tests change the
 * game itself by building, resetting or levelling up, and read the result from buttons, sliders,
 * particles and transforms. The level transition tests also share the game's action queue with the
 * mine, which ties the drill animation to the moment the mine regenerates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/ids/BuildingIds.h"
#include "game/ids/ItemIds.h"
#include "game_presentation/buildings/BuildingLevelTransitionPresenter.h"
#include "game_presentation/buildings/BuildingProgressBarPresenter.h"
#include "game_presentation/buildings/BuildingSlotPresenter.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes_ui/scene_management/ScreenTransition.h"
#include "tests/game/fixture/GameFixture.h"
#include "tests/game_presentation/kit/PresentationTestKit.h"

namespace Halvex::Cragwight::Buildings::Presentation {
namespace {

using Platform::Engine::GameObject;
using Testing::AssetOf;

// A sub-presenter that remembers the building it was handed.
class HandedBuilding final : public ReactiveAssets::ReactiveAssetReferenceComponent<IBuilding> {
public:
    // Holds the latest hand-over, so it is empty both before the first one and after a null one.
    BuildingPtr shown;
    // Counts null hand-overs. A null that is quickly followed by a building leaves no trace in
    // shown, so only this count reveals it.
    int nulls = 0;

protected:
    // Asks the base to report null models too. Otherwise a cleared slot would leave the old
    // building in shown and nulls would stay at 0.
    bool InvokeOnModelChangedWhenModelIsNull() const override { return true; }
    void OnModelChanged(const BuildingPtr& building) override {
        shown = building;
        if (!building) ++nulls;
    }
};

class BuildingPresenters : public ::testing::Test {
protected:
    // Gives each button its own child object, so a presenter can hide one button without hiding
    // the other or the root.
    Platform::Engine::Button& MakeButton(GameObject& parent, const char* name) {
        GameObject& object = parent.CreateChild(name);
        object.AddComponent<Platform::Engine::RectTransform>();
        return object.AddComponent<Platform::Engine::Button>();
    }

    // Plain pointers into objects that the fixture's engine holds, usable only while the fixture
    // lives and the root has not been destroyed.
    struct Slot {
        BuildingSlotPresenter* presenter;
        HandedBuilding* handed;
        GameObject* root;
    };

    Slot MakeSlot(int index) {
        GameObject& root = game.Engine().CreateGameObject("Slot");
        // Adding components to an active root could enable the presenter before its index, buttons
        // and asset are set, so activation waits until the end.
        root.SetActive(false);
        auto& presenter = root.AddComponent<BuildingSlotPresenter>();
        auto& handed = root.AddComponent<HandedBuilding>();
        presenter.index = index;
        presenter.buildButton = MakeButton(root, "Build");
        presenter.openButton = MakeButton(root, "Open");
        presenter.sprite = root.CreateChild("Picture").AddComponent<Platform::Engine::Image>();
        presenter.subPresenters = {Platform::Engine::Handle<BuildingSlotPresenter::SubPresenter>(handed)};
        presenter.Model()->SetAsset(buildingsAsset);
        root.SetActive(true);
        return {&presenter, &handed, &root};
    }

    Testing::GameFixture game;
    // Must stay declared after game: members are initialized in declaration order, and this
    // initializer reads the game's container.
    std::shared_ptr<ReactiveAssets::ReactiveAsset<IBuildingCollectionController>> buildingsAsset =
        AssetOf<IBuildingCollectionController>(game.Container().Get<IBuildingCollectionController>());
};

TEST_F(BuildingPresenters, SlotShowsItsBuildButtonUntilBuiltThenThePictureAndOpenButton) {
    Slot slot = MakeSlot(2);
    BuildingSlotPresenter& presenter = *slot.presenter;
    EXPECT_TRUE(presenter.buildButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(presenter.openButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(presenter.sprite->Enabled());

    // Slot 2 is still empty here, so the click must both open the building pop-up and select index
    // 2, the slot's own index rather than a default of 0.
    presenter.buildButton->Invoke();
    EXPECT_EQ(game.BuildingPopUp().loads, 1);
    EXPECT_EQ(game.Buildings().SelectedBuildingIndex(), 2);

    game.Give(ItemIds::Currencies::Gold, 100);
    game.Build(BuildingIds::CharacterProduction, 2);
    EXPECT_FALSE(presenter.buildButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(presenter.openButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(presenter.sprite->Enabled());
    ASSERT_TRUE(slot.handed->shown);
    EXPECT_EQ(slot.handed->shown->Config()->Id, BuildingIds::CharacterProduction);

    presenter.openButton->Invoke();
    EXPECT_EQ(game.CharacterProductionPopUp().loads, 1) << "the production building opens its pop-up";

    // A level reset empties the slot again.
    game.Level().DebugLevelReset();
    EXPECT_TRUE(presenter.buildButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(presenter.openButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(presenter.sprite->Enabled());
    EXPECT_FALSE(slot.handed->shown);

    // Disabling hands the sub-presenters no building.
    game.Give(ItemIds::Currencies::Gold, 100);
    // The same index can be built on again because the reset emptied it. A different building id
    // shows that nothing of the first one is needed.
    game.Build(BuildingIds::Currency1Production, 2);
    ASSERT_TRUE(slot.handed->shown);
    // The level reset has already handed over a null, so the test compares with the count at this
    // point instead of with zero.
    const int nulls = slot.handed->nulls;
    slot.root->SetActive(false);
    slot.root->SetActive(true);
    EXPECT_GT(slot.handed->nulls, nulls);
    EXPECT_TRUE(slot.handed->shown) << "enabled again, it shows the building again";
}

TEST_F(BuildingPresenters, ProgressBarFollowsGoldProductionOrTrainingAndHidesAtZero) {
    GameObject& root = game.Engine().CreateGameObject("Bar");
    root.SetActive(false);
    auto& bar = root.AddComponent<BuildingProgressBarPresenter>();
    GameObject& sliderObject = root.CreateChild("Slider");
    sliderObject.AddComponent<Platform::Engine::RectTransform>();
    auto& slider = sliderObject.AddComponent<Platform::Engine::Slider>();
    bar.progressBar = slider;
    bar.idleCurrencyProducer = AssetOf<IIdleCurrencyProducer>(game.Container().Get<IIdleCurrencyProducer>());
    bar.characterSpawner =
        AssetOf<Characters::ICharacterSpawner>(game.Container().Get<Characters::ICharacterSpawner>());
    root.SetActive(true);
    EXPECT_FALSE(sliderObject.ActiveSelf()) << "no building";

    game.Give(ItemIds::Currencies::Gold, 200);
    game.Build(BuildingIds::MinerSpeed, 0);
    // The bar receives the building itself, not the slot's property, so it does not follow later
    // changes of the slot and the test switches it by hand.
    bar.Model()->Set(game.Buildings().GetBuilding(0)->Value());
    game.StepSeconds(0.5f);
    EXPECT_FALSE(sliderObject.ActiveSelf()) << "a building that produces nothing";

    game.Build(BuildingIds::Currency1Production, 1);
    bar.Model()->Set(game.Buildings().GetBuilding(1)->Value());
    // No step has run since the building was set, so the progress is still zero and the slider
    // must stay hidden even for a gold producer.
    EXPECT_FALSE(sliderObject.ActiveSelf()) << "nothing produced yet";
    game.StepSeconds(1.0f);
    // Read after the step, so this is the same progress the bar has just shown. Find's result is
    // dereferenced directly, which relies on gold having an entry by now.
    const float progress =
        game.CurrencyProducer().ProgressToNextProduction().Find(std::string(ItemIds::Currencies::Gold))->get()->Value();
    ASSERT_GT(progress, 0.0f);
    EXPECT_TRUE(sliderObject.ActiveSelf());
    EXPECT_FLOAT_EQ(slider.Value(), progress);

    // Production goes on in the game, so it is the missing building alone that hides the slider
    // here.
    bar.Model()->Set(BuildingPtr());
    EXPECT_FALSE(sliderObject.ActiveSelf());
}

// Adds a drill scene to the game: a presenter wired to the real level controller and action queue,
// but to a screen transition that the test owns and can inspect.
class LevelTransition : public BuildingPresenters {
protected:
    LevelTransition() {
        GameObject& root = game.Engine().CreateGameObject("Drill");
        root.SetActive(false);
        buildings = &root.CreateChild("Buildings").AddComponent<Platform::Engine::Transform>();
        drill = &root.CreateChild("Drill").AddComponent<Platform::Engine::ParticleSystem>();
        presenter = &root.AddComponent<BuildingLevelTransitionPresenter>();
        presenter->buildingParent = *buildings;
        presenter->drillParticles = {Platform::Engine::Handle<Platform::Engine::ParticleSystem>(*drill)};
        presenter->levelScreenTransition = AssetOf<SceneManagement::IScreenTransition>(transition);
        // This has to be the game's own queue. The mine's regeneration waits behind the drill
        // there, and a separate queue would let it run at once.
        presenter->presenterActionQueue =
            AssetOf<ActionQueues::IActionQueue>(game.Container().Get<ActionQueues::IActionQueue>());
        presenter->Model()->SetAsset(
            AssetOf<Levels::ILevelController>(game.Container().Get<Levels::ILevelController>()));
        root.SetActive(true);
        // Subscribed last, so generations counts what is generated after the setup. The callback
        // captures this, which is why the destructor disposes the subscription while the members
        // still exist.
        generated = game.Mine().OnMineGenerated()->Subscribe([this] { ++generations; });
    }
    ~LevelTransition() override { generated->Dispose(); }

    // A failed ASSERT in a helper returns from the helper only. The test that called it carries
    // on, and its later expectations fail as well.
    void LevelUp() {
        game.Give(ItemIds::Currencies::Fuel, 100);
        ASSERT_TRUE(game.Level().TryLevelUp());
    }

    std::shared_ptr<SceneManagement::ScreenTransition> transition =
        std::make_shared<SceneManagement::ScreenTransition>();
    Platform::Engine::Transform* buildings = nullptr;
    Platform::Engine::ParticleSystem* drill = nullptr;
    BuildingLevelTransitionPresenter* presenter = nullptr;
    Platform::Reactive::DisposablePtr generated;
    int generations = 0;
};

// The presenter subscribes to a level that already has a value. That first value must not be taken
// for a level-up.
TEST_F(LevelTransition, SubscribingDoesNotAnimate) {
    game.StepFrames(3);
    EXPECT_FALSE(presenter->IsAnimating());
    EXPECT_FALSE(drill->IsPlaying());
    EXPECT_FALSE(transition->IsTransitioning()->Value());
}

TEST_F(LevelTransition, TheDrillRunsAheadOfTheMineAndCoversTheScreenForItsLastQuarter) {
    LevelUp();
    game.Step();
    EXPECT_TRUE(presenter->IsAnimating());
    EXPECT_TRUE(drill->IsPlaying());
    EXPECT_EQ(generations, 0) << "the mine waits for the drill";

    // Sinking: half way after 2.5 s.
    game.StepSeconds(2.5f - 1.0f / 60);
    EXPECT_NEAR(buildings->Position().y, -0.15f - 9.0f, 0.35f);
    EXPECT_FALSE(transition->IsTransitioning()->Value());

    // The last quarter of 5 s starts at 3.75 s. The checks at 3.7 s and 3.8 s sit on either side
    // of it, so a shift of a tenth of a second fails one of them.
    game.StepSeconds(1.2f);  // 3.7 s
    EXPECT_FALSE(transition->IsTransitioning()->Value());
    game.StepSeconds(0.1f);  // 3.8 s: the covering phase has started
    EXPECT_TRUE(transition->IsStartTransitionActive()->Value());
    EXPECT_EQ(generations, 0);

    // Brings the total to 5.05 s, a few frames past the end, so the queue has time to move on to
    // the mine.
    game.StepSeconds(1.25f);  // past 5 s: the drill is done, the mine regenerates
    EXPECT_FALSE(presenter->IsAnimating());
    EXPECT_FALSE(drill->IsPlaying());
    EXPECT_FALSE(transition->IsStartTransitionActive()->Value()) << "the start phase was marked completed";
    // The buildings are put back at their start height, not left at the depth they sank to.
    EXPECT_FLOAT_EQ(buildings->Position().y, BuildingLevelTransitionPresenter::buildingStartPos.y);
    EXPECT_EQ(generations, 1);
    EXPECT_TRUE(game.PresenterActionQueue().IsEmpty()->Value());
}

TEST_F(LevelTransition, ADestroyedPresenterLetsTheQueueGoOn) {
    LevelUp();
    game.StepSeconds(1.0f);
    // Destroyed 1 s into a 5 s animation. Nothing is left to finish the drill's queue entry
    // normally, so unless destruction ends it the mine would wait forever. Three frames are enough
    // for the queue to move on.
    game.Engine().Destroy(presenter->GetGameObject());
    game.StepFrames(3);
    EXPECT_EQ(generations, 1);
    EXPECT_TRUE(game.PresenterActionQueue().IsEmpty()->Value());
}

}  // namespace
}  // namespace Halvex::Cragwight::Buildings::Presentation
