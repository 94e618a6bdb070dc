/*
 * Follows onboarding pointers from the controller that stores them to the views that draw them,
 * and checks an attention animation that a button click ends. The controller keeps its active
 * pointers in an observable map keyed by anchor property; commands add and remove entries, and the
 * presenter reacts to the map by taking a view from a fixed set, placing it beside the anchor and
 * switching the input blocker. Adding and removing act at once, while a moved anchor is picked up
 * on the next engine step. The placement tests compare local coordinates whose origin is the
 * centre of the views' parent.
 */
#include <gtest/gtest.h>

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/LegacyAnimation.h"

#include <memory>
#include <string>
#include <vector>

#include "core/reactive_assets/BasicReactiveAssets.h"
#include "platform/engine/persistence/Application.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/onboarding/pointers/AddOnboardingPointer.h"
#include "scenes_ui/onboarding/pointers/OnboardingPointerController.h"
#include "scenes_ui/onboarding/pointers/OnboardingPointerControllerReactiveAsset.h"
#include "scenes_ui/onboarding/pointers/OnboardingPointerPresenter.h"
#include "scenes_ui/onboarding/pointers/Presentation/PlayAnimationUntilButtonIsClicked.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"
#include "tests/platform/engine/ui/UiScene.h"

namespace {

using Halvex::Onboarding::OtherInput;

using Halvex::Onboarding::AddOnboardingPointer;
using Halvex::Onboarding::OnboardingPointerAnchorPtr;
using Halvex::Onboarding::OnboardingPointerController;
using Halvex::Onboarding::OnboardingPointerControllerReactiveAsset;
using Halvex::Onboarding::OnboardingPointerPresenter;
using Halvex::Onboarding::RemoveOnboardingPointer;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::LogLevel;
using Platform::Engine::RectTransform;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using AnchorProperty = Platform::Reactive::ReactiveProperty<Handle<Transform>>;

class CameraAsset final : public Halvex::ReactiveAssets::ReactiveAsset<Platform::Engine::Camera> {};

// Makes a new property on each call. Pointers are keyed by the property and not by the transform,
// so two calls for one transform give two separate pointers; keep the result if the pointer has to
// be removed later.
std::shared_ptr<AnchorProperty> AnchorOf(Transform* transform) {
    return std::make_shared<AnchorProperty>(Handle<Transform>(transform));
}

TEST(OnboardingPointerController, AddsRemovesAndReusesPointers) {
    OnboardingPointerController controller;
    auto anchor = AnchorOf(nullptr);
    // Texts are copied out at the time of the event, because the controller reuses pointer objects
    // and a stored pointer would later show its new text.
    std::vector<std::string> events;
    controller.ActivePointers().ObserveAdd()->Subscribe(
        [&](const auto& added) { events.push_back("add " + added.Value->Text()); });
    controller.ActivePointers().ObserveRemove()->Subscribe(
        [&](const auto& removed) { events.push_back("remove " + removed.Value->Text()); });

    const std::vector<std::string> arguments{"rock"};
    controller.AddPointer(anchor, 90, {1, 2}, "Dig the {0}", OtherInput::Blocked, arguments);
    auto first = controller.ActivePointers()[anchor];
    EXPECT_EQ(first->Text(), "Dig the rock");
    EXPECT_EQ(first->AngleFromAnchor(), 90);
    EXPECT_EQ(first->OffsetFromAnchor(), (Vector2{1, 2}));
    EXPECT_TRUE(first->BlockOtherInput());
    // The key is still taken, so the add is refused. The event list at the end shows that it had
    // no effect: no "add again" appears, and the later removal still reports "Dig the rock".
    EXPECT_THROW(controller.AddPointer(anchor, 0, {}, "again", OtherInput::Passes),
                 Platform::Runtime::ArgumentException);

    controller.RemovePointer(anchor);
    EXPECT_THROW(controller.RemovePointer(anchor), Platform::Runtime::KeyNotFoundException);
    controller.AddPointer(anchor, 0, {}, "Tap {0}", OtherInput::Passes);  // no arguments: taken as it is
    // The removed pointer object is used again for the new entry, so whoever holds on to a removed
    // pointer sees it change. The test keeps first alive, so the match is not a matter of a
    // recycled address.
    EXPECT_EQ(controller.ActivePointers()[anchor], first);
    EXPECT_EQ(first->Text(), "Tap {0}");
    EXPECT_EQ(events, (std::vector<std::string>{"add Dig the rock", "remove Dig the rock", "add Tap {0}"}));
}

TEST(OnboardingPointerCommands, AddAndRemoveThroughTheAssets) {
    auto controller = std::make_shared<OnboardingPointerController>();
    auto controllerAsset = std::make_shared<OnboardingPointerControllerReactiveAsset>();
    controllerAsset->ResetValue();
    controllerAsset->SetValue(controller);
    auto anchor = std::make_shared<Halvex::ReactiveAssets::TransformReactiveAsset>();
    // The anchor asset gets no transform; the add below succeeds all the same, since the asset
    // itself serves as the key.
    anchor->ResetValue();

    AddOnboardingPointer add;
    add.controller = controllerAsset;
    add.anchor = anchor;
    add.angle = 45;
    add.text = "Here";
    EXPECT_TRUE(add.Run().IsCompletedSuccessfully());
    EXPECT_EQ(controller->ActivePointers().Count(), 1);
    // Commands report errors through the returned task, where the controller's own AddPointer
    // throws.
    EXPECT_TRUE(add.Run().IsFaulted());  // the same anchor twice

    RemoveOnboardingPointer remove;
    remove.controller = controllerAsset;
    remove.anchor = anchor;
    EXPECT_TRUE(remove.Run().IsCompletedSuccessfully());
    // More lenient than RemovePointer() on the controller, which throws for an unknown anchor.
    EXPECT_TRUE(remove.Run().IsCompletedSuccessfully());  // nothing left: does nothing
    EXPECT_EQ(controller->ActivePointers().Count(), 0);

    // The anchor is free again at this point, so the fault that follows comes from the missing
    // controller and not from a duplicate.
    controllerAsset->SetValue(nullptr);
    EXPECT_TRUE(add.Run().IsFaulted());
}

// The UI scene's 200 x 400 overlay canvas holding, in drawing order: a
// 100 x 40 target button whose centre is the screen's (60, 200), another
// button in the lower-left corner, a full-screen parent rect centred on the
// screen with two 60 x 30 pointer views, and the full-screen input blocker
// that carries the presenter.
struct PresenterFixture : Platform::Engine::Testing::UiScene, testing::Test {
    std::shared_ptr<OnboardingPointerController> controller = std::make_shared<OnboardingPointerController>();
    std::shared_ptr<OnboardingPointerControllerReactiveAsset> controllerAsset =
        std::make_shared<OnboardingPointerControllerReactiveAsset>();
    std::shared_ptr<CameraAsset> cameraAsset = std::make_shared<CameraAsset>();
    Platform::Engine::Camera* camera = nullptr;
    RectTransform* target = nullptr;
    RectTransform* parent = nullptr;
    // The same view records that the presenter is given, kept here so that tests can inspect what
    // it did to them.
    std::vector<OnboardingPointerPresenter::Pointer> views;
    GameObject* blockerObject = nullptr;
    Platform::Engine::Image* blocker = nullptr;
    OnboardingPointerPresenter* presenter = nullptr;
    int targetClicks = 0;
    int cornerClicks = 0;

    PresenterFixture() {
        GameObject& cameraObject = engine.CreateGameObject("Camera");
        cameraObject.AddComponent<Transform>().SetLocalPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Platform::Engine::Camera>();
        cameraAsset->ResetValue();
        cameraAsset->SetValue(Handle<Platform::Engine::Camera>(camera));
        controllerAsset->ResetValue();
        controllerAsset->SetValue(controller);

        target = &AddButton("Target", 10, 180, 100, 40, targetClicks);
        AddButton("Corner", 0, 0, 40, 40, cornerClicks);

        parent = &AddRect("Pointers", 100, 200, 200, 400);
        // With the pivot in the centre, local positions run from -100 to 100 across and from -200
        // to 200 upwards. The target's centre at screen (60, 200) is therefore local (-40, 0).
        parent->SetPivot({0.5f, 0.5f});
        for (int i = 0; i < 2; ++i) {
            GameObject& object = parent->GetGameObject().CreateChild("View" + std::to_string(i));
            auto& rect = object.AddComponent<RectTransform>();
            // Half of this size, 30 by 15, is what the expected positions add to the anchor's own
            // half size.
            rect.SetSizeDelta({60, 30});
            // A child of the view, so the arrow positions expected in the tests are relative to
            // the view's centre.
            GameObject& arrow = object.CreateChild("Arrow");
            auto& arrowRect = arrow.AddComponent<RectTransform>();
            auto& label = object.AddComponent<Platform::Engine::Label>();
            auto& text = object.AddComponent<Halvex::UI::TextView>();
            text.text = label;
            views.push_back({rect, arrowRect, text});
        }

        RectTransform& blockerRect = AddRect("Blocker", 0, 0, 200, 400);
        blockerObject = &blockerRect.GetGameObject();
        // Inactive while the presenter is being wired up; the SetActive(true) at the end is what
        // lets it start, with its fields complete.
        blockerObject->SetActive(false);
        blocker = &blockerObject->AddComponent<Platform::Engine::Image>();
        presenter = &blockerObject->AddComponent<OnboardingPointerPresenter>();
        presenter->canvas = *canvas;
        presenter->activeCamera = cameraAsset;
        presenter->controller = controllerAsset;
        presenter->pointers = views;
        presenter->inputBlocker = *blocker;
        blockerObject->SetActive(true);
    }

    // The counter is captured by reference and must outlive the button's clicks, which is why the
    // callers pass members of the fixture.
    RectTransform& AddButton(std::string name, float x, float y, float w, float h, int& clicks) {
        RectTransform& rect = AddRect(std::move(name), x, y, w, h);
        rect.GetGameObject().AddComponent<Platform::Engine::Image>();
        rect.GetGameObject().AddComponent<Platform::Engine::Button>().onClick.Add([&clicks] { ++clicks; });
        return rect;
    }

    // The last view of the array is taken first.
    const OnboardingPointerPresenter::Pointer& FirstView() const { return views[1]; }
    static Vector2 LocalOf(const Handle<RectTransform>& rect) { return rect->LocalPosition().XY(); }
};

TEST_F(PresenterFixture, PlacesTheViewOutsideTheAnchorInTheGivenDirection) {
    EXPECT_FALSE(views[0].Transform->GetGameObject().ActiveSelf());
    EXPECT_FALSE(blocker->raycastTarget);

    controller->AddPointer(AnchorOf(target), 0, {}, "Dig here", OtherInput::Passes);
    // Two views less the one taken. The engine has not been stepped, so the view is shown and
    // placed by the add itself.
    EXPECT_EQ(presenter->FreeViewCount(), 1u);
    ASSERT_TRUE(FirstView().Transform->GetGameObject().ActiveSelf());
    // The anchor's centre is 40 left of the parent's origin; the view's
    // centre sits 50 + 30 to its right.
    EXPECT_EQ(LocalOf(FirstView().Transform), (Vector2{40, 0}));
    // The arrow sits on the view's edge that faces the anchor: half the width of 60, to the left.
    // Its rotation equals the pointer's angle.
    EXPECT_EQ(LocalOf(FirstView().PointerTransform), (Vector2{-30, 0}));
    EXPECT_EQ(FirstView().PointerTransform->LocalEulerAngles().z, 0);
    EXPECT_EQ(FirstView().Text->GetComponent<Platform::Engine::Label>()->Text(), "Dig here");
}

TEST_F(PresenterFixture, KeepsTheViewInsideItsParentAndShiftsTheArrow) {
    // The left edge at 110 plus half the width of 100 gives screen x 160, which is 60 from the
    // parent's centre at 100.
    target->SetAnchoredPosition({110, 180});  // centre 60 right of the parent's origin
    controller->AddPointer(AnchorOf(target), 0, {0, 5}, "", OtherInput::Passes);
    // Wanted 140; the parent's half width less the view's is 70.
    EXPECT_EQ(LocalOf(FirstView().Transform), (Vector2{70, 5}));
    // The view was held back by 140 - 70 = 70, and the arrow makes up for it: -30 + 70 = 40. It
    // thus stays at 70 + 40 = 110, the target's right edge. The offset of 5 moves the view alone.
    EXPECT_EQ(LocalOf(FirstView().PointerTransform), (Vector2{40, 0}));

    // Straight up, then followed every frame.
    controller->RemovePointer(controller->ActivePointers().Keys()[0]);
    auto anchor = AnchorOf(target);
    controller->AddPointer(anchor, 90, {}, "", OtherInput::Passes);
    // Moved after the add, so the step below has to bring the view along. The centre is now 50 +
    // 50 = 100 on screen, or 0 in the parent.
    target->SetAnchoredPosition({50, 180});
    Step();
    const Vector2 placed = LocalOf(FirstView().Transform);
    EXPECT_NEAR(placed.x, 0, 1e-4f);
    // Half the target's height plus half the view's. The comparison allows a tolerance because the
    // direction for 90 degrees need not come out exact in floating point.
    EXPECT_NEAR(placed.y, 20 + 15, 1e-4f);
    EXPECT_EQ(FirstView().PointerTransform->LocalEulerAngles().z, 90);
}

TEST_F(PresenterFixture, AnAnchorWithoutATransformKeepsItsViewHidden) {
    auto anchor = AnchorOf(nullptr);
    controller->AddPointer(anchor, 0, {}, "", OtherInput::Blocked);
    EXPECT_FALSE(FirstView().Transform->GetGameObject().ActiveSelf());
    // The pointer asks for blocking, but the blocker waits until there is a visible view.
    // Otherwise the user would be locked out with nothing on screen to follow.
    EXPECT_FALSE(blocker->raycastTarget);
    anchor->SetValue(Handle<Transform>(target));
    EXPECT_TRUE(FirstView().Transform->GetGameObject().ActiveSelf());
    EXPECT_TRUE(blocker->raycastTarget);
    // Clearing the transform hides the view and lifts the block without removing the pointer, so
    // the same anchor can bring both back.
    anchor->SetValue(nullptr);
    EXPECT_FALSE(FirstView().Transform->GetGameObject().ActiveSelf());
    EXPECT_FALSE(blocker->raycastTarget);
}

TEST_F(PresenterFixture, ABlockingPointerStopsOtherTouchesButPassesClicksOnItsAnchor) {
    auto anchor = AnchorOf(target);
    controller->AddPointer(anchor, 0, {}, "", OtherInput::Passes);
    Step();
    EXPECT_FALSE(blocker->raycastTarget);
    Click({10, 10});
    EXPECT_EQ(cornerClicks, 1);

    // The anchor is still in use as a key, so the pointer must be removed before it can be added
    // with blocking.
    controller->RemovePointer(anchor);
    controller->AddPointer(anchor, 0, {}, "", OtherInput::Blocked);
    EXPECT_TRUE(blocker->raycastTarget);
    Step();
    Click({10, 10});
    EXPECT_EQ(cornerClicks, 1);
    // This point is inside the target, which spans x 10 to 110, and left of the view, which spans
    // 110 to 170. The full-screen blocker lies above the target, so the click counts because the
    // presenter lets it through.
    Click({100, 200});
    EXPECT_EQ(targetClicks, 1);

    controller->RemovePointer(anchor);
    EXPECT_FALSE(blocker->raycastTarget);
    EXPECT_EQ(presenter->FreeViewCount(), 2u);
    EXPECT_FALSE(FirstView().Transform->GetGameObject().ActiveSelf());
}

TEST_F(PresenterFixture, DisablingGivesEveryViewBackAndEnablingShowsThePointersAgain) {
    controller->AddPointer(AnchorOf(target), 0, {}, "", OtherInput::Blocked);
    // Disabling returns the view but leaves the pointer in the controller. Enabling reads the
    // active pointers again, which is how the view and the block come back.
    presenter->SetEnabled(false);
    EXPECT_EQ(presenter->FreeViewCount(), 2u);
    EXPECT_FALSE(blocker->raycastTarget);
    presenter->SetEnabled(true);
    EXPECT_EQ(presenter->FreeViewCount(), 1u);
    EXPECT_TRUE(blocker->raycastTarget);
}

TEST_F(PresenterFixture, MorePointersThanViewsFailsTheAdd) {
    controller->AddPointer(AnchorOf(target), 0, {}, "", OtherInput::Passes);
    controller->AddPointer(AnchorOf(target), 0, {}, "", OtherInput::Passes);
    // Three separate anchor properties, so the third add does not fail as a duplicate; it fails
    // because both views are taken. The presenter's exception reaches the caller of AddPointer,
    // since the map notifies it within that call.
    EXPECT_THROW(controller->AddPointer(AnchorOf(target), 0, {}, "", OtherInput::Passes),
                 Platform::Runtime::InvalidOperationException);
}

TEST_F(PresenterFixture, APerspectiveCameraEndsThePlacementWithAnError) {
    camera->orthographic = false;
    controller->AddPointer(AnchorOf(target), 0, {}, "", OtherInput::Passes);
    Step();
    Step();
    // Two steps but one exception: the placement stops after its first error and does not log
    // again on each frame. The add itself does not throw.
    ASSERT_EQ(log->Count(LogLevel::Exception), 1u);
    EXPECT_NE(log->Messages(LogLevel::Exception)[0].find("Non-orthographic cameras are not supported"),
              std::string::npos);
}

// --- Attention animation ---

// A looping default clip, so "playing" lasts until something stops it.
Platform::Engine::LegacyAnimation& AddAttentionAnimation(GameObject& object) {
    auto& animation = object.AddComponent<Platform::Engine::LegacyAnimation>();
    // Keeps the animation from starting on its own, so that IsPlaying() reflects what the
    // component under test did.
    animation.playAutomatically = false;
    auto clip = std::make_shared<Platform::Engine::AnimationClip>("pulse", Platform::Engine::WrapMode::Loop);
    clip->SetLength(1.0f);
    animation.SetClip(clip);
    return animation;
}

TEST(PlayAnimationUntilButtonIsClicked, PlaysOnEveryEnableUntilTheFirstClickAlsoAfterARestart) {
    Platform::Engine::Testing::TemporaryFolder folder;
    // Each run builds a new engine over the same folder, which acts as a restart of the
    // application. The folder is declared outside the loop so that what the first run saved is
    // still there for the second.
    for (int run = 0; run < 2; ++run) {
        Platform::Engine::Testing::EngineFixture fixture;
        Platform::Engine::Application::Of(fixture.engine).SetPersistentDataPath(folder.Path());
        GameObject& object = fixture.engine.CreateGameObject("Shop");
        object.SetActive(false);
        auto& animation = AddAttentionAnimation(object);
        auto& button = object.CreateChild("Button").AddComponent<Platform::Engine::Button>();
        auto& attention = object.AddComponent<Halvex::Onboarding::Presentation::PlayAnimationUntilButtonIsClicked>();
        attention.preferencesKey = "shop_clicked";
        // Fills in the references by itself: the animation from the same object and the button
        // from its child.
        attention.Reset();
        ASSERT_EQ(attention.button.Get(), &button);
        ASSERT_EQ(attention.animation.Get(), &animation);
        object.SetActive(true);
        if (run == 0) {
            EXPECT_TRUE(animation.IsPlaying());
            object.SetActive(false);
            EXPECT_FALSE(animation.IsPlaying());
            object.SetActive(true);
            EXPECT_TRUE(animation.IsPlaying());
            button.Invoke();
            EXPECT_FALSE(animation.IsPlaying());
            // After the click, enabling the object again must not restart the animation, unlike
            // the disable and enable before the click.
            object.SetActive(false);
            object.SetActive(true);
            EXPECT_FALSE(animation.IsPlaying());
        } else {
            // Nothing was clicked in this run; the click stored under the preferences key in the
            // first run keeps the animation from starting.
            EXPECT_FALSE(animation.IsPlaying());
        }
        fixture.engine.Step(1.0f / 60);
    }
}

}  // namespace
