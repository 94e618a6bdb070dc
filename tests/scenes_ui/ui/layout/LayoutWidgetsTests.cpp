/*
 * Exercises layout widgets on bare rects: a centring grid, a layout switch that lasts a frame, a
 * rect that follows another, a swipeable carousel and a scroller that fills itself with cells. The
 * tests build rects of known size, drive them by a forced rebuild, engine steps or direct calls,
 * and compare with positions worked out by hand. The carousel fixture adds queued pointer input
 * and a clip that reveals its sample time; the scroller fixture keeps a journal of callbacks. In
 * both, later members are built from earlier ones, so their order has to stay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIRuntime.h"
#include "platform/reactive/ReactiveProperty.h"
#include "scenes_ui/ui/layout/CenterAlignedGridLayoutGroup.h"
#include "scenes_ui/ui/layout/FollowLayoutRect.h"
#include "scenes_ui/ui/layout/LayoutUpdater.h"
#include "scenes_ui/ui/layout/RecycleScroller.h"
#include "scenes_ui/ui/layout/SwipeableContentView.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using namespace Halvex::UI;
using Platform::Engine::Button;
using Platform::Engine::EventSystem;
using Platform::Engine::GameObject;
using Platform::Engine::GridLayoutGroup;
using Platform::Engine::Handle;
using Platform::Engine::Input;
using Platform::Engine::LayoutGroup;
using Platform::Engine::PointerEventData;
using Platform::Engine::RectTransform;
using Platform::Engine::TextAnchor;
using Platform::Engine::Vector2;

struct LayoutFixture : Platform::Engine::Testing::EngineFixture, ::testing::Test {
    // A null parent puts the rect at the top level, where anchored and world positions agree; the
    // follower and frame tests rely on this.
    RectTransform& MakeRect(const char* name, Vector2 size, GameObject* parent = nullptr) {
        auto& rect = engine.CreateGameObject(name, parent).AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }
};

// Seven children in three centred columns: the last row's one child sits
// centred under the middle column. With a right-hand start corner the last
// row is mirrored within itself and stays inside the grid.
TEST_F(LayoutFixture, GridAlignsItsLastLineAsABlockOfItsOwn) {
    struct Case {
        GridLayoutGroup::Corner corner;
        int children;
        std::vector<float> lastLineX;
    };
    // In a width of 500 a full row starts at (500 - 300) / 2 = 100, so its centres are 150, 250
    // and 350. One leftover cell starts at 200 with its centre at 250; two start at 150 with
    // centres at 200 and 300. A right-hand corner reverses the order to 300, 200.
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, 7, {250}},           {GridLayoutGroup::Corner::UpperRight, 7, {250}},
        {GridLayoutGroup::Corner::UpperLeft, 8, {200, 300}},      {GridLayoutGroup::Corner::UpperRight, 8, {300, 200}},
        {GridLayoutGroup::Corner::UpperLeft, 6, {150, 250, 350}},
    };
    // Seven or eight children make three rows. Six make two: 200 in a height of 400 leaves 100
    // above, which puts the first centre 150 below the top.
    for (const Case& c : cases) {
        RectTransform& root = MakeRect("grid", {500, 400});
        auto& grid = root.GetGameObject().AddComponent<CenterAlignedGridLayoutGroup>();
        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 3;
        grid.cellSize = {100, 100};
        grid.childAlignment = TextAnchor::MiddleCenter;
        grid.startCorner = c.corner;
        std::vector<RectTransform*> children;
        for (int i = 0; i < c.children; ++i) children.push_back(&MakeRect("cell", {1, 1}, &root.GetGameObject()));
        Platform::Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);

        // lastLineX has one entry per child of the last row, so 8 children with 2 entries start at
        // index 6.
        std::size_t lastLine = children.size() - c.lastLineX.size();
        for (std::size_t i = 0; i < c.lastLineX.size(); ++i) {
            EXPECT_FLOAT_EQ(children[lastLine + i]->AnchoredPosition().x, c.lastLineX[i]) << c.children << " " << i;
        }
        // Rows of 100 centred in 400: the first row's centre is 50 + 50 below the top.
        EXPECT_FLOAT_EQ(children[0]->AnchoredPosition().y, c.children > 6 ? -100.0f : -150.0f);
        EXPECT_EQ(children[0]->SizeDelta(), (Vector2{100, 100}));
        float firstX = children[0]->AnchoredPosition().x;
        EXPECT_FLOAT_EQ(firstX, c.corner == GridLayoutGroup::Corner::UpperLeft ? 150.0f : 350.0f);
        // Keeps grids from piling up in the engine that the cases share; the pointers in children
        // are dead from here on.
        engine.DestroyImmediate(root.GetGameObject());
    }
}

TEST_F(LayoutFixture, LayoutUpdaterRunsItsComponentsForOneFrame) {
    RectTransform& root = MakeRect("root", {100, 100});
    auto& group = root.GetGameObject().AddComponent<Platform::Engine::VerticalLayoutGroup>();
    group.SetEnabled(false);
    auto& updater = root.GetGameObject().AddComponent<LayoutUpdater>();
    updater.layoutGroups = {Handle<LayoutGroup>(&group)};
    updater.UpdateLayout();
    EXPECT_TRUE(group.Enabled());
    engine.Step(0.016f);  // start runs it again: on until the end of the next frame
    EXPECT_TRUE(group.Enabled());
    engine.Step(0.016f);
    EXPECT_FALSE(group.Enabled());

    root.GetGameObject().SetActive(false);
    // On an inactive object the call does nothing: the group stays off and no error is logged.
    updater.UpdateLayout();
    EXPECT_FALSE(group.Enabled());
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Error), 0u);
}

TEST_F(LayoutFixture, FollowerSitsAgainstTheTargetsSideAndNormalisesItsDirection) {
    RectTransform& target = MakeRect("target", {200, 100});
    target.SetAnchoredPosition({10, 20});
    RectTransform& follower = MakeRect("follower", {50, 30});
    auto& follow = follower.GetGameObject().AddComponent<FollowLayoutRect>();
    follow.Target = Handle<RectTransform>(&target);
    // The component writes the unit vector back to its field, so the length of 2 has no effect on
    // the distance. That comes from the rects: from the centre at 10, half of 200 plus half of 50
    // gives 135.
    follow.Direction = {2, 0};
    engine.Step(0.016f);
    EXPECT_EQ(follow.Direction, (Vector2{1, 0}));
    EXPECT_FLOAT_EQ(follower.Position().x, 10 + 100 + 25);
    EXPECT_FLOAT_EQ(follower.Position().y, 20);

    // Too short to normalise, so the direction becomes zero and the follower sits on the target's
    // centre.
    follow.Direction = {0.000001f, 0};
    engine.Step(0.016f);
    EXPECT_EQ(follow.Direction, (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(follower.Position().x, 10);
}

// A two-second clip that writes the time it is sampled at into the z of the
// carousel's child "Probe", where the layout does not look.
std::shared_ptr<Platform::Engine::AnimationClip> ProbeClip() {
    auto clip = std::make_shared<Platform::Engine::AnimationClip>("Swipe");
    // The path has to match the name of the child made in the fixture. The curve runs from 0 at 0
    // s to 2 at 2 s, so its value is the sample time itself.
    clip->AddCurve("Probe", Platform::Engine::AnimatedProperty::LocalPositionZ,
                   Platform::Tweening::AnimationCurve::Linear(0, 0, 2, 2));
    return clip;
}

// data is bound to events, and probe is a child of view. The constructor body runs after all
// members exist, which lets it wire the buttons and the clip.
struct SwipeFixture : LayoutFixture {
    SwipeFixture() {
        Platform::Engine::UIRuntime::Install(engine);
        view.swipeAnimationClip = clip;
        view.previousButton = Handle<Button>(&previous);
        view.nextButton = Handle<Button>(&next);
        view.SetEnabled(false);  // enabled again with its buttons wired, as a scene would be
        view.SetEnabled(true);
        engine.Step(0.01f);
    }

    void Press(float x) {
        Input::Of(engine).QueuePointerDown({x, 100});
        engine.Step(0.01f);
        data.position = {x, 100};
        view.OnBeginDrag(data);
    }
    // data keeps the press position and the new one travels through Input alone, so the step has
    // to come before OnDrag.
    void MoveTo(float x) {
        Input::Of(engine).QueuePointerMove({x, 100});
        engine.Step(0.01f);
        view.OnDrag(data);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.01f) engine.Step(0.01f);
    }

    EventSystem& events = engine.CreateGameObject("events").AddComponent<EventSystem>();
    PointerEventData data{events};
    std::shared_ptr<Platform::Engine::AnimationClip> clip = ProbeClip();
    Button& previous = engine.CreateGameObject("previous").AddComponent<Button>();
    Button& next = engine.CreateGameObject("next").AddComponent<Button>();
    SwipeableContentView& view = engine.CreateGameObject("carousel").AddComponent<SwipeableContentView>();
    Platform::Engine::Transform& probe =
        view.GetGameObject().CreateChild("Probe").AddComponent<Platform::Engine::Transform>();
    // Rest, state 0, reads 1 here, and a finished step forward reads 2.
    float LastSampledTime() const { return probe.LocalPosition().z; }
    std::shared_ptr<Platform::Reactive::ReactiveProperty<int>> index =
        std::make_shared<Platform::Reactive::ReactiveProperty<int>>(0);
};

TEST_F(SwipeFixture, AtTheMaximumALeftwardDragFromRestGivesNothing) {
    index->SetValue(2);
    // Starting at the upper bound hides next and keeps previous; the drag of 100 to the left has
    // no step to go to.
    view.SetUp(index, 0, 2);
    EXPECT_FALSE(next.GetGameObject().ActiveSelf());
    EXPECT_TRUE(previous.GetGameObject().ActiveSelf());
    Press(300);
    MoveTo(200);
    EXPECT_EQ(view.CurrentAnimationState(), 0.0f);
    EXPECT_EQ(LastSampledTime(), 1.0f);  // at rest: the clip's middle
}

TEST_F(SwipeFixture, AFastFlickNeedsLessThanASlowDrag) {
    view.SetUp(index, 0, 2);
    EXPECT_FALSE(previous.GetGameObject().ActiveSelf());
    // The drag is 32.4 long. Released at once it counts as a flick and steps to index 1; the same
    // distance held for 0.25 s before release falls back to rest.
    float flick = 0.06f * 540;  // offset 0.075 with the multiplier 1.25
    Press(300);
    MoveTo(300 - flick);
    EXPECT_NEAR(view.CurrentAnimationState(), 0.075f, 1e-5f);
    view.OnEndDrag(data);
    Run(0.5f);
    EXPECT_EQ(index->Value(), 1);
    EXPECT_EQ(view.CurrentAnimationState(), 1.0f);
    EXPECT_TRUE(previous.GetGameObject().ActiveSelf());

    Press(300);
    MoveTo(300 - flick);
    Run(0.25f);
    view.OnEndDrag(data);
    Run(0.5f);
    EXPECT_EQ(index->Value(), 1);
    EXPECT_EQ(view.CurrentAnimationState(), 0.0f);
}

TEST_F(SwipeFixture, CrossingHalfWayChangesTheIndexOncePerCrossing) {
    view.SetUp(index, 0, 2);
    Press(300);
    // An offset of 0.6 takes 0.6 / 1.25 * 540 = 259.2 to the left, which passes the half and steps
    // to 1. Coming back to 0.4 leaves the index alone, and 0.6 to the other side returns it to 0.
    MoveTo(300 - 0.6f / 1.25f * 540);
    EXPECT_EQ(index->Value(), 1);
    MoveTo(300 - 0.4f / 1.25f * 540);
    EXPECT_EQ(index->Value(), 1);
    MoveTo(300 + 0.6f / 1.25f * 540);
    EXPECT_EQ(index->Value(), 0);
}

TEST_F(SwipeFixture, ButtonsAnimateAWholeStepWhileEnabled) {
    view.SetUp(index, 0, 2);
    next.Invoke();
    EXPECT_TRUE(view.IsAnimating());
    // The bounds would allow a second step, up to 2, so index 1 at the end shows that this call
    // was dropped and not queued.
    next.Invoke();  // ignored while the tween runs
    Run(0.5f);
    EXPECT_EQ(index->Value(), 1);
    EXPECT_FLOAT_EQ(LastSampledTime(), 2.0f);
    previous.Invoke();
    Run(0.5f);
    EXPECT_EQ(index->Value(), 0);

    view.SetEnabled(false);
    next.Invoke();
    EXPECT_FALSE(view.IsAnimating());
}

// A cell is a plain rect component.
struct Cell : Platform::Engine::Component {};

// scroller takes scroll and content, and its callbacks write to journal, so it stays last. The
// constructor body sets scroll.content only after scroller is built, and moves the content to 20
// so that the later reset to 0 can be seen.
struct ScrollerFixture : LayoutFixture {
    ScrollerFixture() {
        scroll.content = Handle<RectTransform>(&content);
        content.SetAnchoredPosition({0, 20});
    }

    // Ignores the model: every cell is 80 by 20, so several fit into the viewport of height 100.
    Cell& Spawn(int) {
        RectTransform& rect = MakeRect("cell", {80, 20});
        return rect.GetGameObject().AddComponent<Cell>();
    }

    RectTransform& viewRect = MakeRect("scroll", {100, 100});
    RecyclableScrollView& scroll = viewRect.GetGameObject().AddComponent<RecyclableScrollView>();
    RectTransform& content = MakeRect("content", {100, 100}, &viewRect.GetGameObject());
    std::vector<std::string> journal;
    RecycleScroller<int, Cell> scroller{
        10,
        scroll,
        content,
        0,
        [this](Cell&) { journal.push_back("active"); },
        [this](Cell&) { journal.push_back("inactive"); },
        [this](const int& model, Cell&) { journal.push_back("present " + std::to_string(model)); },
        [this](const int& model, Cell&) { journal.push_back("despawn " + std::to_string(model)); },
        [this](const int& model) -> Cell& { return Spawn(model); }};
};

TEST_F(ScrollerFixture, OneModelGetsItsCellAndAddWaitsForTwoCells) {
    scroller.Update(false);
    EXPECT_TRUE(scroller.InstantiatedCellsByModel().empty());
    scroller.Add(1);
    EXPECT_TRUE(scroller.InstantiatedCellsByModel().empty());  // fewer than two cells: only recorded
    scroller.Update(false);
    ASSERT_EQ(scroller.InstantiatedCells().size(), 1u);
    EXPECT_EQ(scroller.InstantiatedCellsByModel().at(1), scroller.InstantiatedCells()[0]);
    EXPECT_EQ(
        &scroller.InstantiatedCells()[0]->GetGameObject().Parent()->GetComponent<RectTransform>()->GetGameObject(),
        &content.GetGameObject());

    scroller.Add(2);
    EXPECT_EQ(scroller.InstantiatedCells().size(), 1u);
    scroller.Update(false);  // room in the view: the next cell comes in
    EXPECT_EQ(scroller.InstantiatedCells().size(), 2u);

    scroller.Add(3);  // follows the last cell's model: made at once, content reset
    EXPECT_EQ(scroller.InstantiatedCells().size(), 3u);
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{0, 0}));
    // For each cell the active callback comes before present; Remove runs the mirror order,
    // despawn and then inactive.
    EXPECT_EQ(journal, (std::vector<std::string>{"active", "present 1", "active", "present 2", "active", "present 3"}));

    journal.clear();
    scroller.Remove(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"despawn 2", "inactive"}));
    EXPECT_EQ(scroller.InstantiatedCells().size(), 2u);
    EXPECT_EQ(scroller.InstantiatedCellsByModel().count(2), 0u);
}

TEST_F(ScrollerFixture, ChangingTheAnchoredPositionShiftsTheDragStartAlong) {
    // Content and drag start shift by the same -30, from 20 to -10 and from 0 to -30, so their
    // distance stays; PrevPosition takes the content's new place.
    scroll.ChangeAnchoredPosition({0, -30});
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{0, -10}));
    EXPECT_EQ(scroll.ContentStartPosition(), (Vector2{0, -30}));
    EXPECT_EQ(scroll.PrevPosition(), (Vector2{0, -10}));
}

TEST_F(ScrollerFixture, FrameTestsUseBothCorners) {
    Platform::Engine::Rect view = scroll.ViewportWorldRect();
    // The view is 100 by 100 around the origin. The probe's half size is 10, so centres at -40 and
    // 40 put a corner exactly on an edge.
    EXPECT_EQ(view, Platform::Engine::Rect::MinMax(-50, -50, 50, 50));
    RectTransform& cell = MakeRect("probe", {20, 20});
    cell.SetAnchoredPosition({-40, -40});  // bottom-left on the inclusive minimum edge
    EXPECT_TRUE(IsRectFullyInFrame(cell, view));
    cell.SetAnchoredPosition({40, 0});  // top-right on the exclusive maximum edge
    // The top-right corner at x = 50 is outside while the bottom-left at 30 is inside, so the cell
    // is neither fully in nor fully out.
    EXPECT_FALSE(IsRectFullyInFrame(cell, view));
    EXPECT_FALSE(IsRectFullyOutOfFrame(cell, view));
    cell.SetAnchoredPosition({200, 0});
    EXPECT_TRUE(IsRectFullyOutOfFrame(cell, view));
}

}  // namespace
