/*
 * Checks the life of tooltips from the controller down to their place on the screen.
 * `TooltipController` keeps active tooltips in an observable dictionary keyed by anchor, and
 * removes one when its time runs out, when its anchor loses its transform, or when a new tooltip
 * clears the others. `TooltipCollectionPresenter` listens to that dictionary and lends one of its
 * presenters to each added tooltip until it is removed. A presenter then follows the anchor frame
 * by frame through the camera, kept within the parent's rectangle. The plain controller tests need
 * no canvas, so the scene for the presenters is built in a second fixture on top of the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/tooltips/Presentation/TooltipCollectionPresenter.h"
#include "scenes_ui/tooltips/Presentation/TooltipPresenter.h"
#include "scenes_ui/tooltips/TooltipController.h"
#include "scenes_ui/tooltips/TooltipControllerReactiveAsset.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Halvex::Tooltips::OtherTooltips;

using Halvex::Tooltips::AnchorPtr;
using Halvex::Tooltips::Tooltip;
using Halvex::Tooltips::TooltipController;
using Halvex::Tooltips::TooltipPtr;
using Halvex::Tooltips::Presentation::TooltipCollectionPresenter;
using Halvex::Tooltips::Presentation::TooltipPresenter;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::RectTransform;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using AnchorProperty = Platform::Reactive::ReactiveProperty<Handle<Transform>>;

// A concrete asset type for the camera, through which the presenters below receive the one they
// project with.
class CameraAsset final : public Halvex::ReactiveAssets::ReactiveAsset<Platform::Engine::Camera> {};

// Writes each add and remove into `events` in the order the controller reports them, so tests can
// check the order as well as the result. The observers capture `this`, so the fixture has to stay
// where it was constructed.
struct ControllerFixture : Platform::Engine::Testing::EngineFixture {
    std::shared_ptr<TooltipController> controller = std::make_shared<TooltipController>();
    std::vector<std::string> events;

    ControllerFixture() {
        controller->ActiveTooltips().ObserveAdd()->Subscribe(
            [this](const auto& added) { events.push_back("add " + added.Value->Text()); });
        controller->ActiveTooltips().ObserveRemove()->Subscribe(
            [this](const auto& removed) { events.push_back("remove " + removed.Value->Text()); });
    }

    Transform& MakeTransform(const std::string& name, Vector3 position = {}) {
        auto& transform = engine.CreateGameObject(name).AddComponent<Transform>();
        transform.SetLocalPosition(position);
        return transform;
    }
    // The controller looks tooltips up by this property and not by the transform inside it. Tests
    // therefore keep the returned pointer, and two anchors made for one transform are separate
    // keys. A null transform gives an anchor that points at nothing.
    static std::shared_ptr<AnchorProperty> Anchor(Transform* transform) {
        return std::make_shared<AnchorProperty>(Handle<Transform>(transform));
    }
    // Shortens the call for tests that do not care about position: no offset and no format
    // arguments, so the text is shown as written.
    void Add(const AnchorPtr& anchor, const std::string& text, float seconds = 1,
             OtherTooltips others = OtherTooltips::Kept) {
        controller->AddTooltip(anchor, {0, 0}, seconds, text, others, {});
    }
    void RunFor(float seconds) {
        // Steps of 0.25 add up exactly in binary: 0.75 s is three frames and 1.25 s is five. Tests
        // choose times on either side of a tooltip's end, so none depends on the very frame in
        // which it expires.
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f) engine.Step(0.25f);
    }
};

TEST(TooltipController, RemovesATooltipAfterItsTimeAndReusesIt) {
    ControllerFixture f;
    auto anchor = ControllerFixture::Anchor(&f.MakeTransform("Rock"));
    f.Add(anchor, "one", 1);
    // Holding the pointer keeps the object alive, so the equality below proves reuse; a new
    // tooltip could not happen to get the same address.
    TooltipPtr first = f.controller->ActiveTooltips()[anchor];
    f.RunFor(0.75f);
    EXPECT_EQ(f.controller->ActiveTooltips().Count(), 1);
    f.RunFor(0.5f);
    EXPECT_EQ(f.controller->ActiveTooltips().Count(), 0);
    EXPECT_EQ(f.events, (std::vector<std::string>{"add one", "remove one"}));

    f.Add(anchor, "two");
    EXPECT_EQ(f.controller->ActiveTooltips()[anchor], first);  // from the pool
    EXPECT_EQ(first->Text(), "two");
}

TEST(TooltipController, AnAnchorThatIsGoneRemovesItsTooltipAtOnce) {
    ControllerFixture f;
    // Both events arrive within the call: the tooltip is added first, and then removed as soon as
    // the empty anchor is delivered.
    f.Add(ControllerFixture::Anchor(nullptr), "none");
    EXPECT_EQ(f.events, (std::vector<std::string>{"add none", "remove none"}));

    Transform& rock = f.MakeTransform("Rock");
    auto anchor = ControllerFixture::Anchor(&rock);
    f.Add(anchor, "later");
    // Emptying the anchor removes the tooltip without waiting for a frame or for its timer.
    anchor->SetValue(nullptr);
    EXPECT_EQ(f.controller->ActiveTooltips().Count(), 0);

    // A destroyed transform reads as none when it is delivered.
    auto destroyedAnchor = ControllerFixture::Anchor(&rock);
    f.engine.DestroyImmediate(rock.GetGameObject());
    f.Add(destroyedAnchor, "destroyed");
    EXPECT_EQ(f.controller->ActiveTooltips().Count(), 0);
    f.RunFor(2);  // the timer of a removed tooltip does nothing
    // Three tooltips were added and three removed. A leftover timer that removed something again
    // would raise the number.
    EXPECT_EQ(f.events.size(), 6u);
}

TEST(TooltipController, ASecondTooltipOnOneAnchorFailsUnlessOthersAreCleared) {
    ControllerFixture f;
    auto a = ControllerFixture::Anchor(&f.MakeTransform("A"));
    auto b = ControllerFixture::Anchor(&f.MakeTransform("B"));
    f.Add(a, "a");
    f.Add(b, "b");
    // The anchor serves as the dictionary key, so a second entry for it is refused while the first
    // one is active.
    EXPECT_THROW(f.Add(a, "again"), Platform::Runtime::ArgumentException);
    f.events.clear();
    f.Add(a, "fresh", 1, OtherTooltips::Cleared);
    // The old tooltips go before the new one comes. In the other order the new one would meet its
    // own anchor still in use, as in the failed add above.
    EXPECT_EQ(f.events, (std::vector<std::string>{"remove a", "remove b", "add fresh"}));
    EXPECT_EQ(f.controller->ActiveTooltips().Count(), 1);
}

TEST(TooltipController, OnlyTheNewestTimerRuns) {
    ControllerFixture f;
    auto a = ControllerFixture::Anchor(&f.MakeTransform("A"));
    auto b = ControllerFixture::Anchor(&f.MakeTransform("B"));
    f.Add(a, "a", 1);
    f.RunFor(0.5f);
    // There is one timer for the whole controller, and this add replaces the one started for `a`.
    // At 1.75 s in total `b` is gone, while `a` is well past its second and stays.
    f.Add(b, "b", 1);
    f.RunFor(1.25f);
    EXPECT_TRUE(f.controller->ActiveTooltips().ContainsKey(a));
    EXPECT_FALSE(f.controller->ActiveTooltips().ContainsKey(b));
    // Waiting longer changes nothing: with its timer replaced, `a` leaves only through its anchor
    // or through a later add that clears the others.
    f.RunFor(5);
    EXPECT_TRUE(f.controller->ActiveTooltips().ContainsKey(a));
}

TEST(TooltipController, ATooltipAddedByARemovalObserverKeepsItsTimer) {
    ControllerFixture f;
    auto a = ControllerFixture::Anchor(&f.MakeTransform("A"));
    auto b = ControllerFixture::Anchor(&f.MakeTransform("B"));
    bool chained = false;
    f.controller->ActiveTooltips().ObserveRemove()->Subscribe([&](const auto&) {
        // The removal of `b` calls this observer too. Without the flag it would add `b` again each
        // time, and the count would not reach 0.
        if (chained) return;
        chained = true;
        f.Add(b, "b", 1);
    });
    f.Add(a, "a", 1);
    // `a` expires at about 1 s and `b` is added from inside that removal. The timer that is just
    // ending must not cancel the one that has just begun, or `b` would stay for good.
    f.RunFor(1.25f);
    EXPECT_TRUE(f.controller->ActiveTooltips().ContainsKey(b));
    f.RunFor(1.25f);
    EXPECT_EQ(f.controller->ActiveTooltips().Count(), 0);
}

TEST(TooltipController, DisposeCancelsThePendingTimer) {
    ControllerFixture f;
    auto a = ControllerFixture::Anchor(&f.MakeTransform("A"));
    f.Add(a, "a", 1);
    f.controller->Dispose();
    f.RunFor(2);
    // Disposing stops the timer but does not empty the dictionary, so the tooltip is still there
    // after its second has passed.
    EXPECT_EQ(f.controller->ActiveTooltips().Count(), 1);
    f.controller.reset();  // nothing calls back into it later
    // The anchor outlives the fixture's hold on the controller. Emptying it would normally remove
    // the tooltip, so this checks that the subscription to it is gone as well.
    a->SetValue(nullptr);
    f.RunFor(1);
}

TEST(Tooltip, FormatsItsTextOnlyWhenGivenArguments) {
    struct Case {
        std::string text;
        std::vector<std::string> arguments;
        std::string expected;
    };
    // Placeholders are filled by index, so their order in the text is free. With no arguments the
    // text is not parsed at all, which is why the doubled braces in the last case stay doubled.
    for (const Case& c : std::vector<Case>{{"Dig {0}!", {"here"}, "Dig here!"},
                                           {"Dig {0}!", {}, "Dig {0}!"},
                                           {"{1} of {0}", {"ten", "two"}, "two of ten"},
                                           {"{{plain}}", {}, "{{plain}}"}}) {
        Tooltip tooltip;
        tooltip.Set(Handle<Transform>(), {1, 2}, c.text, c.arguments);
        EXPECT_EQ(tooltip.Text(), c.expected) << c.text;
        EXPECT_EQ(tooltip.OffsetFromAnchor(), (Vector2{1, 2}));
        // The scene anchor exists even for an empty handle; only its value is empty. Observers can
        // thus subscribe without checking for null first.
        ASSERT_TRUE(tooltip.SceneAnchor());
        EXPECT_FALSE(tooltip.SceneAnchor()->Value());
    }
    Tooltip tooltip;
    // One argument gives only index 0, so `{1}` has nothing to refer to.
    EXPECT_THROW(tooltip.Set(Handle<Transform>(), {}, "{1}", std::vector<std::string>{"one"}),
                 Platform::Runtime::FormatException);
}

// A 200 x 400 screen, a camera of 10 pixels a world unit centred on the
// origin, an overlay canvas and a full-screen parent rect whose local origin
// is the screen's centre, holding two tooltip presenters of 40 x 20.
struct PresenterFixture : ControllerFixture {
    std::shared_ptr<CameraAsset> cameraAsset = std::make_shared<CameraAsset>();
    std::shared_ptr<Halvex::Tooltips::TooltipControllerReactiveAsset> controllerAsset =
        std::make_shared<Halvex::Tooltips::TooltipControllerReactiveAsset>();
    Platform::Engine::Camera* camera = nullptr;
    Platform::Engine::Canvas* canvas = nullptr;
    RectTransform* parent = nullptr;
    std::vector<TooltipPresenter*> presenters;
    TooltipCollectionPresenter* collection = nullptr;

    PresenterFixture() {
        Platform::Engine::Screen::Of(engine).SetSize(200, 400);
        GameObject& cameraObject = engine.CreateGameObject("Camera");
        cameraObject.AddComponent<Transform>().SetLocalPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Platform::Engine::Camera>();
        // The orthographic size is half the visible height: 2 x 20 = 40 world units over 400
        // pixels give the 10 pixels a unit used in the expected positions.
        camera->orthographicSize = 20;
        cameraAsset->ResetValue();
        cameraAsset->SetValue(Handle<Platform::Engine::Camera>(camera));
        controllerAsset->ResetValue();
        controllerAsset->SetValue(controller);

        GameObject& canvasObject = engine.CreateGameObject("Canvas");
        // Everything below is built under an inactive canvas, so no presenter is enabled before
        // its canvas, camera and text view are set. The activation at the end of the constructor
        // enables them together.
        canvasObject.SetActive(false);
        canvasObject.AddComponent<RectTransform>();
        canvas = &canvasObject.AddComponent<Platform::Engine::Canvas>();
        canvas->UpdateRootRect(200, 400);
        GameObject& parentObject = canvasObject.CreateChild("Tooltips");
        parent = &parentObject.AddComponent<RectTransform>();
        // Both anchors lie on the same point, so the size delta is the rect's full size, and its
        // centre stays at the canvas's centre.
        parent->SetAnchorMin({0.5f, 0.5f});
        parent->SetAnchorMax({0.5f, 0.5f});
        parent->SetSizeDelta({200, 400});
        collection = &parentObject.AddComponent<TooltipCollectionPresenter>();
        collection->Model()->SetAsset(controllerAsset);
        for (int i = 0; i < 2; ++i) {
            GameObject& object = parentObject.CreateChild("Tooltip" + std::to_string(i));
            object.AddComponent<RectTransform>().SetSizeDelta({40, 20});
            object.AddComponent<Platform::Engine::Label>();
            auto& view = object.AddComponent<Halvex::UI::TextView>();
            view.text = *object.GetComponent<Platform::Engine::Label>();
            auto& presenter = object.AddComponent<TooltipPresenter>();
            presenter.canvas = *canvas;
            presenter.activeCamera = cameraAsset;
            presenter.textView = view;
            // The collection and the test list the same presenters in the same order; the raw
            // pointers remain valid as long as the engine keeps the objects.
            collection->tooltipPresenters.emplace_back(presenter);
            presenters.push_back(&presenter);
        }
        canvasObject.SetActive(true);
    }

    // Finds the presenter whose model holds this very tooltip, compared by pointer. The anchor
    // must have an active tooltip. Null means that none of the presenters shows it.
    TooltipPresenter* PresenterOf(const AnchorPtr& anchor) {
        TooltipPtr tooltip = controller->ActiveTooltips()[anchor];
        for (TooltipPresenter* presenter : presenters)
            if (presenter->Model()->Value() == tooltip) return presenter;
        return nullptr;
    }
    static Vector3 PositionOf(TooltipPresenter* presenter) {
        // Relative to the parent, whose origin is the screen's centre, so a result of (0, 0) is
        // the middle of the screen.
        return presenter->GetGameObject().GetComponent<RectTransform>()->LocalPosition();
    }
};

TEST(TooltipPresenters, TakeAPresenterPerTooltipAndGiveItBack) {
    PresenterFixture f;
    EXPECT_EQ(f.collection->FreePresenterCount(), 2u);
    // A presenter without a tooltip keeps its object inactive, so nothing empty is drawn.
    EXPECT_FALSE(f.presenters[0]->GetGameObject().ActiveSelf());

    auto a = ControllerFixture::Anchor(&f.MakeTransform("A"));
    f.controller->AddTooltip(a, {}, 1, "Tap {0}", OtherTooltips::Kept, {"here"});
    TooltipPresenter* shown = f.PresenterOf(a);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->GetGameObject().ActiveSelf());
    // The arguments are filled in before the text travels from the tooltip through the text view
    // to the label.
    EXPECT_EQ(shown->GetGameObject().GetComponent<Platform::Engine::Label>()->Text(), "Tap here");
    EXPECT_EQ(f.collection->FreePresenterCount(), 1u);

    f.RunFor(1.25f);
    // After its second has passed, the presenter is hidden, emptied and free again. All three
    // matter: one that kept its old model would still be found by `PresenterOf`.
    EXPECT_FALSE(shown->GetGameObject().ActiveSelf());
    EXPECT_FALSE(shown->Model()->Value());
    EXPECT_EQ(f.collection->FreePresenterCount(), 2u);
    EXPECT_TRUE(f.collection->ActivePresenters().empty());
}

TEST(TooltipPresenters, MoreTooltipsThanPresentersFailTheAdd) {
    PresenterFixture f;
    f.Add(ControllerFixture::Anchor(&f.MakeTransform("A")), "a");
    f.Add(ControllerFixture::Anchor(&f.MakeTransform("B")), "b");
    // Both presenters are lent out. The collection reacts while the tooltip is being added, so its
    // failure comes straight out of the add call.
    EXPECT_THROW(f.Add(ControllerFixture::Anchor(&f.MakeTransform("C")), "c"),
                 Platform::Runtime::InvalidOperationException);
}

TEST(TooltipPresenters, TooltipsActiveBeforeTheControllerArrivesGetNone) {
    PresenterFixture f;
    // While the collection is inactive it misses the add of the early tooltip, although the
    // controller keeps that tooltip active for 5 s.
    f.collection->GetGameObject().SetActive(false);
    auto a = ControllerFixture::Anchor(&f.MakeTransform("A"));
    f.Add(a, "early", 5);
    f.collection->GetGameObject().SetActive(true);
    // Enabling does not catch up on tooltips that are already there; only an add made from now on
    // takes a presenter.
    EXPECT_EQ(f.collection->FreePresenterCount(), 2u);
    f.Add(ControllerFixture::Anchor(&f.MakeTransform("B")), "late", 5);
    EXPECT_EQ(f.collection->FreePresenterCount(), 1u);
}

TEST(TooltipPresenters, FollowTheAnchorWithinTheParentsRectangle) {
    PresenterFixture f;
    Transform& rock = f.MakeTransform("Rock", {1, 2, 0});
    auto anchor = ControllerFixture::Anchor(&rock);
    f.controller->AddTooltip(anchor, {5, -3}, 10, "Rock", OtherTooltips::Kept, {});
    TooltipPresenter* presenter = f.PresenterOf(anchor);
    f.engine.Step(0.25f);
    // The anchor at (1, 2) projects to (10, 20) pixels from the centre, and the tooltip's offset
    // of (5, -3) is added to that.
    EXPECT_EQ(PresenterFixture::PositionOf(presenter), (Vector3{10 + 5, 20 - 3, 0}));

    // Limits: 200 / 2 - 40 / 2 = 80 and 400 / 2 - 20 / 2 = 190.
    rock.SetLocalPosition({50, -50, 0});
    f.engine.Step(0.25f);
    // The anchor now projects to (500, -500), far outside the screen. Each axis is limited on its
    // own, so the tooltip stays fully visible in the corner nearest to it.
    EXPECT_EQ(PresenterFixture::PositionOf(presenter), (Vector3{80, -190, 0}));

    // The camera moved: the anchor is 10 units right of and below its centre.
    f.camera->GetGameObject().GetComponent<Transform>()->SetLocalPosition({40, -40, -10});
    f.engine.Step(0.25f);
    // The anchor projects to (100, -100), and the offset makes it (105, -103). Only x exceeds its
    // limit and becomes 80; y is within 190 and is kept.
    EXPECT_EQ(PresenterFixture::PositionOf(presenter), (Vector3{80, -100 - 3, 0}));
}

TEST(TooltipPresenters, CorrectALayoutRectAnchorToItsCentre) {
    PresenterFixture f;
    // A canvas drawn through the camera, so that its rects stand in the world.
    f.canvas->renderMode = Platform::Engine::RenderMode::ScreenSpaceCamera;
    f.canvas->worldCamera = *f.camera;
    // Repeated after the change of mode, so that the root rect is laid out for the camera before
    // the button's position is read.
    f.canvas->UpdateRootRect(200, 400);
    GameObject& button = f.canvas->GetGameObject().CreateChild("Button");
    auto& rect = button.AddComponent<RectTransform>();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0, 1});  // top-left: the centre is 30 right and 10 down
    rect.SetSizeDelta({60, 20});
    // The anchor takes a plain transform, and a rect transform is one. The presenter has to notice
    // the rect itself to aim at its centre instead of its pivot.
    auto anchor = ControllerFixture::Anchor(&rect);
    f.controller->AddTooltip(anchor, {}, 10, "Button", OtherTooltips::Kept, {});
    f.engine.Step(0.25f);
    // The rect's pivot sits at the canvas's centre, which projects to the
    // parent's origin; the correction is ((0 - 0.5) x 60, (1 - 0.5) x 20).
    EXPECT_EQ(PresenterFixture::PositionOf(f.PresenterOf(anchor)), (Vector3{30, -10, 0}));
}

TEST(TooltipPresenters, RefuseAPerspectiveCameraEveryFrame) {
    PresenterFixture f;
    // Changed after the scene is active, so the kind of camera has to be checked while following
    // and not only on enable.
    f.camera->orthographic = false;
    f.Add(ControllerFixture::Anchor(&f.MakeTransform("A")), "a", 10);
    f.engine.Step(0.25f);
    f.engine.Step(0.25f);
    std::size_t refusals = 0;
    for (const auto& entry : f.log->Entries())
        if (entry.Message.find("Non-orthographic cameras are not supported") != std::string::npos) ++refusals;
    // One refusal for each of the two steps: the failure is logged, the frame loop goes on, and
    // the presenter tries again in the next frame.
    EXPECT_EQ(refusals, 2u);
}

}  // namespace
