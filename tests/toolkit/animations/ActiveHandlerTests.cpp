/*
 * Steps an engine frame by frame and checks, through one shared list of strings, which events and
 * animation calls a handler makes and in what order. The handler's show and hide events and the
 * frame-counting animations write to the same list, so a single vector comparison also settles the
 * order between the two. A typical test installs animations, runs the first frame, makes the
 * request under test and then steps on, watching both the returned task and the object's active
 * state. The last test follows a flag-driven handler and uses counters instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/toolkit/animations/AnimationTestSupport.h"
#include "toolkit/animations/ActiveHandler.h"
#include "toolkit/animations/ReactiveActiveHandler.h"

namespace Halvex::ActiveAnimations {
namespace {

using Animations::Testing::FramesAnimation;
using Platform::Engine::GameObject;

// Listed as the fixture's first base, so the journal is built before the engine and destroyed
// after it. FramesAnimation keeps a reference to this vector, and whatever it writes while the
// engine goes down still needs a live vector.
struct JournalHolder {
    std::vector<std::string> journal;
};

// The members initialise in declaration order and each needs the one before: the parent, its
// child, the handler on the child, then the subscriptions to the handler's events. The tests
// deactivate or destroy the parent to reach the handler from above.
struct ActiveHandlerTest : JournalHolder, Platform::Engine::Testing::EngineFixture, ::testing::Test {
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& object = parent.CreateChild("screen");
    ActiveHandler& handler = object.AddComponent<ActiveHandler>();
    Platform::Reactive::DisposablePtr showEvents = handler.onShow.Add([this] { journal.push_back("onShow"); });
    Platform::Reactive::DisposablePtr hideEvents = handler.onHide.Add([this] { journal.push_back("onHide"); });

    // A negative count leaves that animation unset, so Animate(-1, 2) installs only a two-frame
    // hide. A count of n yields n times: the first step runs to the first yield, and the end comes
    // n frames later.
    void Animate(int showFrames, int hideFrames) {
        if (showFrames >= 0) handler.showAnimation = std::make_shared<FramesAnimation>(showFrames, journal, "show");
        if (hideFrames >= 0) handler.hideAnimation = std::make_shared<FramesAnimation>(hideFrames, journal, "hide");
    }
    // Runs the handler's first frame and forgets what it did.
    void Started() {
        engine.Step(0.1f);
        // The first frame writes entries of its own, such as show.skip when a show animation is
        // set, and these would otherwise head every expected list.
        journal.clear();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.1f);
    }
};

TEST_F(ActiveHandlerTest, WithoutAnimationsShowAndHideCompleteInsideTheCall) {
    Started();
    EXPECT_TRUE(object.ActiveSelf());
    auto hidden = handler.SetActiveAsync(false, ActiveTransition::Animate);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_FALSE(object.ActiveSelf());
    auto shown = handler.SetActiveAsync(true, ActiveTransition::Animate);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"onHide", "onShow"}));

    // Already shown: no event, completion at once.
    bool completed = false;
    handler.SetActive(true, ActiveTransition::Animate, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_TRUE(handler.SetActiveAsync(true, ActiveTransition::Animate).IsCompletedSuccessfully());
    // Still the two entries from before: neither the callback form nor the task form fires onShow
    // again for a state that already holds.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ActiveHandlerTest, SetActiveAsyncCompletesAfterTheHideAnimationHasDeactivatedTheObject) {
    Animate(-1, 2);
    Started();
    auto hidden = handler.SetActiveAsync(false, ActiveTransition::Animate);
    // The event comes before the animation, and the animation's first step runs inside the call,
    // so hide.play is there before any frame has passed.
    EXPECT_EQ(journal, (std::vector<std::string>{"onHide", "hide.play"}));
    EXPECT_TRUE(object.ActiveSelf());
    Frames(1);
    EXPECT_FALSE(hidden.IsCompleted());
    // The two yields are used up: one was reached in the call and one in the previous frame. This
    // step runs past the loop, journals hide.end and calls back, and only then is the object
    // deactivated.
    Frames(1);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_FALSE(object.ActiveSelf());
    // The handler's own deactivation resets the animations as any disable does.
    EXPECT_EQ(journal, (std::vector<std::string>{"onHide", "hide.play", "hide.end", "hide.reset"}));
}

TEST_F(ActiveHandlerTest, SkipSetsTheEndStateAtOnceWithoutEvents) {
    Animate(3, 3);
    Started();
    auto hidden = handler.SetActiveAsync(false, ActiveTransition::Skip);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_FALSE(object.ActiveSelf());
    auto shown = handler.SetActiveAsync(true, ActiveTransition::Skip);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(object.ActiveSelf());
    // The hide contributes hide.skip, then its deactivation resets both animations; the show adds
    // only show.skip. The end state is therefore applied while the object is still active, before
    // the resets.
    EXPECT_EQ(journal, (std::vector<std::string>{"hide.skip", "show.reset", "hide.reset", "show.skip"}));
}

TEST_F(ActiveHandlerTest, OnTheSkipPathTheCompletionSeesThePreviousRequest) {
    Started();
    bool seen = true;
    // The callback runs before the skip path records the new request, so it is expected to read
    // the earlier true; a read after SetActive has returned gives false. Code that needs the new
    // value must not take it from inside this callback.
    handler.SetActive(false, ActiveTransition::Skip, [&] { seen = handler.IsActiveRequested(); });
    EXPECT_TRUE(seen);
    EXPECT_FALSE(handler.IsActiveRequested());
}

TEST_F(ActiveHandlerTest, HidingUnderAnInactiveParentFiresTheEventButPlaysNothing) {
    Animate(-1, 2);
    Started();
    parent.SetActive(false);
    // Deactivating the parent disables the handler, which resets its animations; clearing drops
    // that entry so the list holds only what the hide request causes.
    journal.clear();
    auto hidden = handler.SetActiveAsync(false, ActiveTransition::Animate);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"onHide"}));
}

// One start scenario with its expected outcome. activeAfterStart is compared with both the
// object's own state and the handler's recorded request, so the two must agree after the first
// frame.
struct StartCase {
    const char* name;
    bool playShowOnStart;
    bool hideBeforeStart;
    bool activeAfterStart;
    std::vector<std::string> journal;
};

// ActiveHandlerTest already derives from ::testing::Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class ActiveHandlerStartTest : public ActiveHandlerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ActiveHandlerStartTest, TheFirstFrameAppliesTheRequestedOrDefaultState) {
    const StartCase& c = GetParam();
    Animate(1, 1);
    handler.playShowOnStart = c.playShowOnStart;
    // This request comes before any frame has run, so the handler has not started yet. Clearing
    // the journal afterwards leaves only what the start itself writes.
    if (c.hideBeforeStart) handler.SetActive(false, ActiveTransition::Animate, {});
    journal.clear();
    Frames(1);
    EXPECT_EQ(object.ActiveSelf(), c.activeAfterStart);
    EXPECT_EQ(handler.IsActiveRequested(), c.activeAfterStart);
    EXPECT_EQ(journal, c.journal);
}

// In the second case the list stops at show.play because a one-frame animation yields once and
// would end only in the next frame. In the third, the earlier hide outranks playShowOnStart. The
// names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActiveHandlerStartTest,
    ::testing::Values(
        StartCase{"NeverSetShowsWithoutAnimation", false, false, true, {"show.skip"}},
        StartCase{"NeverSetPlaysTheShowWhenAsked", true, false, true, {"onShow", "show.play"}},
        // The hide ran while the object was still to start: it stays hidden, in
        // the hide animation's end state, without events.
        StartCase{"HiddenBeforeStartStaysHidden", true, true, false, {"hide.skip", "show.reset", "hide.reset"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Interrupted animations still complete (no awaiting scene is stuck) ---

TEST_F(ActiveHandlerTest, AHideCutShortByAnInactiveParentCompletesInItsEndState) {
    Animate(-1, 5);
    Started();
    auto hidden = handler.SetActiveAsync(false, ActiveTransition::Animate);
    Frames(1);
    parent.SetActive(false);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_FALSE(object.ActiveSelf());
    // With the parent active again, an object that was merely hidden by its parent would reappear;
    // staying inactive shows that the hide was really applied to the object itself.
    parent.SetActive(true);
    EXPECT_FALSE(object.ActiveInHierarchy());
    EXPECT_EQ(journal, (std::vector<std::string>{"onHide", "hide.play", "hide.reset", "hide.skip"}));
}

TEST_F(ActiveHandlerTest, AShowCutShortByDisablingTheHandlerCompletes) {
    Animate(5, -1);
    // The object has to be hidden first, since a show request on an already shown object would
    // complete at once without an animation to interrupt.
    handler.SetActive(false, ActiveTransition::Skip, {});
    Started();
    auto shown = handler.SetActiveAsync(true, ActiveTransition::Animate);
    handler.SetEnabled(false);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(handler.AnimationRoutine().IsRunning());
}

TEST_F(ActiveHandlerTest, AShowSupersededByAHideCompletesOnceTheHideHasBeenApplied) {
    Animate(5, 1);
    handler.SetActive(false, ActiveTransition::Skip, {});
    Started();
    bool hideRequestedWhenToldOfTheShow = false;
    auto shown = handler.SetActiveAsync(true, ActiveTransition::Animate);
    bool shownSeen = false;
    // The lambda must stay in a named variable: a coroutine reads its captures through the closure
    // object, so calling a temporary would leave them dangling after the co_await.
    auto observe = [&]() -> Platform::Tasks::Task<void> {
        co_await shown;
        shownSeen = true;
        hideRequestedWhenToldOfTheShow = !handler.IsActiveRequested();
    };
    auto observer = observe();
    auto hidden = handler.SetActiveAsync(false, ActiveTransition::Animate);
    // No frame has passed since the hide was requested, so the waiting coroutine was resumed
    // inside that call. It already saw the hide as the recorded request, unlike a callback on the
    // skip path.
    EXPECT_TRUE(shownSeen);
    EXPECT_TRUE(hideRequestedWhenToldOfTheShow);
    EXPECT_FALSE(hidden.IsCompleted());
    Frames(1);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_TRUE(observer.IsCompletedSuccessfully());
}

TEST_F(ActiveHandlerTest, AnAnimatedShowUnderAnInactiveParentCompletesInItsEndState) {
    Animate(5, -1);
    handler.SetActive(false, ActiveTransition::Skip, {});
    Started();
    parent.SetActive(false);
    journal.clear();
    auto shown = handler.SetActiveAsync(true, ActiveTransition::Animate);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(object.ActiveSelf());
    // A show that cannot play jumps to its end state with show.skip, whereas a hide under an
    // inactive parent leaves its animation untouched.
    EXPECT_EQ(journal, (std::vector<std::string>{"onShow", "show.skip"}));
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Error), 0u);
}

TEST_F(ActiveHandlerTest, DestroyingTheObjectMidAnimationCompletes) {
    Animate(-1, 5);
    Started();
    auto hidden = handler.SetActiveAsync(false, ActiveTransition::Animate);
    // Destroying the parent takes the child and its handler along, so the fixture's references to
    // them are dead from here on and only the task may be examined.
    engine.DestroyImmediate(parent);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
}

TEST_F(ActiveHandlerTest, FollowingAPropertySubscribesUntilDisposed) {
    Started();
    auto flag = std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    auto subscription = handler.SetActive(flag);
    // The property's current value is applied on subscribing; no SetValue call was needed to hide
    // the object.
    EXPECT_FALSE(object.ActiveSelf());
    flag->SetValue(true);
    EXPECT_TRUE(object.ActiveSelf());
    subscription->Dispose();
    flag->SetValue(false);
    EXPECT_TRUE(object.ActiveSelf());
}

TEST(ReactiveActiveHandlerTest, FollowsItsFlagFromCreationAndJumpsToItAtStart) {
    Platform::Engine::Testing::EngineFixture fixture;
    GameObject& object = fixture.engine.CreateGameObject("reactive");
    int shows = 0;
    int hides = 0;
    // The object is inactive before the component is added, which delays the handler's waking
    // until the activation below, after the flag has been set.
    object.SetActive(false);
    auto& handler = object.AddComponent<ReactiveActiveHandler>();
    auto showEvents = handler.onShow.Add([&] { ++shows; });
    auto hideEvents = handler.onHide.Add([&] { ++hides; });
    handler.IsActive->Set(false);
    object.SetActive(true);  // wakes and subscribes: false is already the recorded state
    // Having been set matters at start: a handler that was never set would show its object, while
    // this one keeps the recorded false.
    EXPECT_TRUE(handler.HasBeenSetBefore());
    fixture.engine.Step(0.1f);  // start applies the recorded state without events
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(hides, 0);
    handler.IsActive->Set(true);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(shows, 1);
    fixture.engine.DestroyImmediate(object);
    // Destroyed: the subscription has ended.
}

}  // namespace
}  // namespace Halvex::ActiveAnimations
