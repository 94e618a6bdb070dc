/*
 * Drives tweens and sequences by stepping an engine with chosen frame times, and checks the
 * written values, the callbacks and the handle's state after each step. A tween registers with the
 * running engine when it is made and first moves in a later step, unless Goto or Complete moves it
 * directly. A sequence takes over the tweens added to it and steps them itself, and it can be
 * built only before it starts. Tweens end by completing or by being killed; both release awaiters,
 * but only completion runs the callback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Task.h"
#include "platform/tweening/Tweens.h"
#include "tests/platform/tweening/TweenTestSupport.h"

namespace {

using namespace Platform::Tweening;
using Platform::Engine::CanvasGroup;
using Platform::Engine::Color;
using Platform::Engine::Component;
using Platform::Engine::Graphic;
using Platform::Engine::RectTransform;
using Platform::Engine::Routine;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Runtime::InvalidOperationException;
using Platform::Tasks::Task;

// The engine belongs to the fixture and outlives the test body's local variables. Setters that
// capture such locals may therefore run only while the test is stepping, not during teardown.
class TweenTest : public ::testing::Test, protected Testing::TweenFixture {};

// A coroutine's parameters live in its frame (a lambda's captures would not).
Task<void> AwaitThenNote(TweenHandle tween, std::vector<std::string>& journal, std::string note) {
    // The task finishes when the tween is killed as well as when it completes, so the note says
    // only that the tween ended.
    co_await tween.ToTask();
    journal.push_back(std::move(note));
}

TEST_F(TweenTest, FloatTweenCompletesAtItsDurationUnderTheSteppedLoop) {
    std::vector<float> seen;
    int completed = 0;
    Tween tween = Tweens::Float(0, 2, 1, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
    });
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(seen.empty()) << "nothing is written before the first step";

    Steps(3, 0.25f);
    // Linear from 0 to 2 over one second: each quarter second adds 0.5.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 1.5f}));
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completed, 0);

    engine.Step(0.25f);
    EXPECT_EQ(seen.back(), 2.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(completed, 1);
    // An ended tween has already left the engine's list by the time the step returns.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);

    Steps(2, 0.25f);
    EXPECT_EQ(seen.size(), 4u) << "an ended tween writes nothing more";
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, OvershootingFrameEndsExactlyAtTheEndValue) {
    float value = -1;
    Tween tween = Tweens::Float(0, 0.3f, 0.5f, [&](float v) { value = v; });
    engine.Step(0.2f);
    // 0.2 s of 0.5 s is 0.4 of the way. Out-quad turns that into 1 - 0.6² = 0.64, so the value is
    // 0.192.
    EXPECT_FLOAT_EQ(value, 0.3f * Evaluate(Ease::OutQuad, 0.4f)) << "out-quad by default";
    engine.Step(0.7f);
    // 0.9 s have passed against a duration of 0.5 s. The progress is held at 1, so the exact end
    // value is written and not one beyond it.
    EXPECT_EQ(value, 0.3f);
    EXPECT_TRUE(tween.IsComplete());
}

// Makes a tween in its Update, during a frame.
class StartsTweenInUpdate final : public Component {
public:
    // Has to be set after AddComponent and before the tween's first step, because the setter
    // writes through it unchecked.
    std::vector<float>* seen = nullptr;
    bool started = false;

protected:
    void Update() override {
        // Update runs each frame; without this guard every frame would add another tween.
        if (started) return;
        started = true;
        Tweens::Float(0, 1, 1, [this](float v) { seen->push_back(v); }).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, ATweenIsNotSteppedInTheFrameItWasMadeIn) {
    std::vector<float> seen;
    auto& starter = engine.CreateGameObject("starter").AddComponent<StartsTweenInUpdate>();
    starter.seen = &seen;
    engine.Step(0.5f);  // Start, then Update makes the tween
    EXPECT_TRUE(starter.started);
    EXPECT_TRUE(seen.empty());
    engine.Step(0.25f);
    // Only the 0.25 s of this step count. The 0.5 s frame in which the tween was made adds
    // nothing.
    EXPECT_EQ(seen, std::vector<float>{0.25f});

    // One made by a completion callback, inside the tween step, waits too.
    std::vector<float> chained;
    Tweens::Float(0, 1, 0.1f, [](float) {}).OnComplete([&] {
        Tweens::Float(10, 20, 1, [&](float v) { chained.push_back(v); }).SetEase(Ease::Linear);
    });
    engine.Step(0.1f);
    EXPECT_TRUE(chained.empty());
    engine.Step(0.5f);
    // Half of the way from 10 to 20. Had the step that made it counted too, the value would be 16.
    EXPECT_EQ(chained, std::vector<float>{15.0f});
}

TEST_F(TweenTest, TimeScaleZeroHoldsTweensAndOneResumesThem) {
    float value = 0;
    Tween tween = Tweens::Float(0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear);
    engine.Step(0.25f);
    engine.Time().SetTimeScale(0);
    // The ten steps still run but add no time, so the three quarter-second steps after the resume
    // complete the tween exactly.
    Steps(10, 0.25f);
    EXPECT_EQ(value, 0.25f);
    EXPECT_TRUE(tween.IsActive());
    engine.Time().SetTimeScale(1);
    Steps(3, 0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompletingButReleasesAwaiters) {
    float value = 0;
    int completed = 0;
    Tween tween =
        Tweens::Float(0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    std::vector<std::string> journal;
    auto waiting = AwaitThenNote(tween, journal, "resumed");
    engine.Step(0.5f);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
    // The awaiter resumes inside Kill itself; no further step is needed.
    EXPECT_EQ(journal, std::vector<std::string>{"resumed"});
    Steps(4, 0.5f);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(completed, 0);
    tween.Kill();  // again: nothing
    // A default handle refers to no tween, and killing it does nothing.
    TweenHandle().Kill();
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
}

TEST_F(TweenTest, CompleteAndGotoJumpAndCompleteRunsTheCallback) {
    float value = 0;
    int completed = 0;
    Tween tween =
        Tweens::Float(0, 10, 2, [&](float v) { value = v; }).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // Goto takes seconds, not a fraction: 0.5 s of 2 s is a quarter, giving 2.5. The value is
    // written at once, without a step.
    tween.Goto(0.5f);
    EXPECT_EQ(value, 2.5f);
    engine.Step(0.5f);
    EXPECT_EQ(value, 5.0f) << "time goes on from where Goto put it";
    tween.Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    // The tween has ended, so a second Complete must not run the callback again.
    tween.Complete();
    EXPECT_EQ(completed, 1);
}

// One row of the loop table: the whole elapsed time is given in a single step, so several plays
// can pass at once.
struct LoopCase {
    // -1 repeats without end, and 0 plays once, as the last row shows.
    int loops;
    LoopType type;
    float elapsed;
    float expected;
    bool active;
};

TEST(TweenLoops, RestartAndYoyo) {
    // Every second yoyo play runs backward: 1.25 s is a quarter into the second play, hence 0.75.
    // An even count of yoyo plays therefore ends at the start value and an odd count at the end
    // value. At exactly 3.0 s a three-play restart stays on 1 instead of jumping back to 0.
    const LoopCase cases[] = {
        {-1, LoopType::Yoyo, 0.5f, 0.5f, true},     {-1, LoopType::Yoyo, 1.25f, 0.75f, true},
        {-1, LoopType::Yoyo, 2.25f, 0.25f, true},   {-1, LoopType::Yoyo, 3.75f, 0.25f, true},
        {-1, LoopType::Yoyo, 1000.5f, 0.5f, true},  {2, LoopType::Yoyo, 2.5f, 0.0f, false},
        {3, LoopType::Yoyo, 3.5f, 1.0f, false},     {3, LoopType::Restart, 1.25f, 0.25f, true},
        {3, LoopType::Restart, 2.75f, 0.75f, true}, {3, LoopType::Restart, 3.0f, 1.0f, false},
        {0, LoopType::Yoyo, 1.0f, 1.0f, false},
    };
    for (const LoopCase& c : cases) {
        // A new engine for each row keeps the endless tweens of earlier rows from being stepped
        // again.
        Platform::Engine::Engine fresh{Platform::Engine::EngineSettings{.LogToStandardError = false}};
        float value = -1;
        Tween tween =
            Tweens::Float(0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        fresh.Step(c.elapsed);
        EXPECT_FLOAT_EQ(value, c.expected) << c.loops << " loops at " << c.elapsed;
        EXPECT_EQ(tween.IsActive(), c.active) << c.loops << " loops at " << c.elapsed;
    }
    // Making a tween needs a live engine; without one Float itself would throw, and SetLoops would
    // not be reached.
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    EXPECT_THROW(Tweens::Float(0, 1, 1, [](float) {}).SetLoops(-2), Platform::Runtime::ArgumentOutOfRangeException);
}

TEST_F(TweenTest, YoyoWithAnEaseRunsTheEaseBackward) {
    float value = 0;
    Tweens::Float(0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.125f);
    engine.Step(1.5f);  // 1.75: a quarter of the way back
    // The time within the play is reversed before the ease is applied: 1.75 s becomes 0.25, and
    // in-out-quad gives 2 × 0.25² = 0.125.
    EXPECT_FLOAT_EQ(value, 0.125f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenThePlayBegins) {
    auto& group = engine.CreateGameObject("panel").AddComponent<CanvasGroup>();
    Tween fade = Tweens::FadeAlpha(group, 0, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    engine.Step(0.25f);
    EXPECT_EQ(group.alpha, 1.0f);
    group.alpha = 0.5f;  // changed during the delay: the tween starts from here
    // The delay ends exactly here, so the play begins with no time in it and takes 0.5 as its
    // start value.
    engine.Step(0.25f);
    EXPECT_EQ(group.alpha, 0.5f);
    engine.Step(0.5f);
    // Half of the one-second play from 0.5 to 0. A start value taken at creation would have given
    // 0.5.
    EXPECT_FLOAT_EQ(group.alpha, 0.25f);
    engine.Step(0.5f);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_TRUE(fade.IsComplete());
}

TEST_F(TweenTest, ComponentTargets) {
    auto& object = engine.CreateGameObject("widget");
    auto& rect = object.AddComponent<RectTransform>();
    auto& graphic = object.AddComponent<Graphic>();
    auto& sprite = engine.CreateGameObject("sprite").AddComponent<Platform::Engine::SpriteRenderer>();
    rect.SetPivot({0, 0.3f});
    rect.SetSizeDelta({100, 40});
    graphic.color = Color(1, 0, 0, 1);

    // Tweens of different properties run side by side on one component, and PivotXTo moves x
    // alone, so y must stay at 0.3.
    Tweens::PivotXTo(rect, 1, 1).SetEase(Ease::Linear);
    Tweens::SizeDeltaTo(rect, {200, 40}, 1).SetEase(Ease::Linear);
    Tweens::ScaleTo(rect, 3, 1).SetEase(Ease::Linear);
    Tweens::ColorTo(graphic, Color(0, 0, 1, 0), 1).SetEase(Ease::Linear);
    Tweens::ColorTo(sprite, Color(0, 0, 0, 1), 1).SetEase(Ease::Linear);
    Tweens::LocalMoveYTo(rect, 8, 1).SetEase(Ease::Linear);
    engine.Step(0.5f);
    EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 0.3f}));
    EXPECT_EQ(rect.SizeDelta(), (Vector2{150, 40}));
    // A single number drives all three axes, here from 1 to 3.
    EXPECT_EQ(rect.LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(graphic.color, Color(0.5f, 0, 0.5f, 0.5f));
    // The sprite's colour was not set, so this also shows that it starts out white.
    EXPECT_EQ(sprite.color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(rect.LocalPosition().y, 4.0f);

    engine.Step(0.5f);
    EXPECT_EQ(graphic.color, Color(0, 0, 1, 0));
    Tweens::PivotTo(rect, {0, 1}, 1).SetEase(Ease::Linear);
    Tweens::FadeAlpha(graphic, 1, 1).SetEase(Ease::Linear);  // the alpha alone
    engine.Step(0.25f);
    EXPECT_EQ(graphic.color, Color(0, 0, 1, 0.25f));
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.75f);
    // The pivot starts from where the earlier tween left it, (1, 0.3), so a quarter of the way
    // gives y = 0.3 + 0.7 × 0.25 = 0.475.
    EXPECT_FLOAT_EQ(rect.Pivot().y, 0.475f);
}

TEST_F(TweenTest, ATweenOfADestroyedObjectIsKilledAndNeverTouchesIt) {
    auto& object = engine.CreateGameObject("doomed");
    auto& group = object.AddComponent<CanvasGroup>();
    int completed = 0;
    Tween fade = Tweens::FadeAlpha(group, 0, 1).OnComplete([&] { ++completed; });
    engine.Step(0.25f);
    // The tween is already running and holds its target when the object goes. The following step
    // has to notice this before it writes.
    engine.DestroyImmediate(object);
    engine.Step(0.25f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(fade.IsComplete());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    // Losing the target is an ordinary way to end, so nothing is logged.
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(TweenTest, AnAnimationCurveAsTheEase) {
    auto& transform = engine.CreateGameObject("popup").AddComponent<Transform>();
    // Over 0..2 curve seconds, spread over the tween's 0.5 s.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 1);
    // The value 1.5 lies beyond the end value of 1, so the scale overshoots and comes back. A
    // curve's result isn't limited to 0..1.
    curve.AddKey({1, 1.5f, 0, 0});
    transform.SetLocalScale({0, 0, 0});
    Tweens::ScaleTo(transform, 1, 0.5f).SetEase(curve);
    // Half of the 0.5 s duration falls on curve time 1, the middle of its 0..2 range.
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.5f) << "the curve's value at its middle key";
    engine.Step(0.25f);
    EXPECT_EQ(transform.LocalScale().x, 1.0f);
}

TEST_F(TweenTest, ASequenceRunsAppendedTweensInTurnAndJoinedOnesTogether) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> events;
    Tween first = Tweens::Float(0, 1, 1, [&](float v) { a = v; }).SetEase(Ease::Linear).OnComplete([&] {
        events.push_back("first");
    });
    Tween joined = Tweens::Float(0, 1, 2, [&](float v) { b = v; }).SetEase(Ease::Linear);
    Tween second = Tweens::Float(0, 1, 1, [&](float v) { c = v; }).SetEase(Ease::Linear);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(first).Join(joined).Append(second).OnComplete([&] { events.push_back("sequence"); });
    // Join starts a tween together with the one appended before it, and the pair lasts as long as
    // its longer member: max(1, 2) + 1 = 3.
    EXPECT_EQ(sequence.Duration(), 3.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 1u) << "the sequence steps its tweens";

    engine.Step(0.5f);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.25f);
    EXPECT_EQ(c, 0.0f);
    engine.Step(1.0f);
    EXPECT_EQ(a, 1.0f);
    // At 1.5 s the first tween has ended and the joined one is at 0.75. The second waits for both.
    EXPECT_EQ(b, 0.75f);
    EXPECT_EQ(events, std::vector<std::string>{"first"});
    engine.Step(1.0f);  // 2.5: the appended tween began at 2, after the joined one ended
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.5f);
    EXPECT_TRUE(sequence.IsActive());
    engine.Step(0.5f);
    EXPECT_EQ(c, 1.0f);
    // A member's own callback runs before that of the sequence around it.
    EXPECT_EQ(events, (std::vector<std::string>{"first", "sequence"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, SequenceDelayCallbacksAndAnAppendedTweenStartingWhereThePreviousLeftOff) {
    auto& transform = engine.CreateGameObject("pulse").AddComponent<Transform>();
    std::vector<std::string> events;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::ScaleTo(transform, 0.9f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { events.push_back("shrunk"); })
        .Append(Tweens::ScaleTo(transform, 1.1f, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo))
        .SetDelay(1);
    // The last member repeats without end, so there is no end time at which a further piece could
    // be placed.
    EXPECT_THROW(sequence.AppendInterval(1), InvalidOperationException);

    engine.Step(1.0f);
    EXPECT_EQ(transform.LocalScale().x, 1.0f) << "still in the delay";
    // The one-second delay is over, and 0.5 s of play finish the first scale. The callback placed
    // behind it runs in the same step.
    engine.Step(0.5f);
    EXPECT_EQ(transform.LocalScale().x, 0.9f);
    EXPECT_EQ(events, std::vector<std::string>{"shrunk"});
    engine.Step(0.5f);
    // The second tween reads its start value only when its turn comes: half way from 0.9 to 1.1 is
    // 1.0. Read when it was built, the start would have been 1.0 and the result 1.05.
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f) << "from 0.9, where the first tween left it";
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f) << "yoyo: half way back";
    engine.Step(0.5f);
    // Two full plays of the yoyo have passed, so it is back at its own start value, not at the
    // original scale.
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.9f);
    Steps(100, 0.1f);
    EXPECT_TRUE(sequence.IsActive()) << "an endless yoyo keeps its sequence playing";

    sequence.Kill();
    float held = transform.LocalScale().x;
    engine.Step(0.3f);
    EXPECT_EQ(transform.LocalScale().x, held);
}

TEST_F(TweenTest, SequenceBuildingRules) {
    Tween started = Tweens::Float(0, 1, 1, [](float) {});
    // One step is enough to make the tween count as started, and a started tween can't be added to
    // a sequence.
    engine.Step(0.1f);
    Sequence sequence = Tweens::NewSequence();
    EXPECT_THROW(sequence.Append(started), InvalidOperationException);
    EXPECT_THROW(sequence.Append(TweenHandle()), InvalidOperationException);
    EXPECT_THROW(sequence.Append(sequence), InvalidOperationException);
    Tween fresh = Tweens::Float(0, 1, 1, [](float) {});
    sequence.Append(fresh);
    Sequence other = Tweens::NewSequence();
    // A tween belongs to one sequence at most, or two owners would both advance it.
    EXPECT_THROW(other.Append(fresh), InvalidOperationException);
    // Once inside a sequence a tween takes its time from there, so it can't be moved on its own.
    EXPECT_THROW(fresh.Complete(), InvalidOperationException);
    EXPECT_THROW(fresh.Goto(0.5f), InvalidOperationException);
    other.Append(sequence);  // a sequence nests in another
    // The outer sequence already contains this one, and adding it here would close a cycle.
    EXPECT_THROW(sequence.Append(other), InvalidOperationException);
    // A default Sequence has no tween behind it to build on.
    EXPECT_THROW(Sequence().Append(Tweens::Float(0, 1, 1, [](float) {})), InvalidOperationException);
    engine.Step(0.1f);
    EXPECT_THROW(other.AppendInterval(1), InvalidOperationException) << "built only before its first step";
    // NaN fails every comparison, so a check for negative durations alone would accept it.
    EXPECT_THROW(Tweens::Float(0, 1, std::nanf(""), [](float) {}), Platform::Runtime::ArgumentOutOfRangeException);
}

TEST_F(TweenTest, KillingASequenceKillsItsTweensAndCompletingItFinishesThemInOrder) {
    auto& transform = engine.CreateGameObject("t").AddComponent<Transform>();
    Tween grow = Tweens::ScaleTo(transform, 2, 1);
    Tween shrink = Tweens::ScaleTo(transform, 0.5f, 1);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(grow).Append(shrink);
    engine.Step(0.5f);
    // The first tween is half way and the second hasn't begun. Finishing them in order leaves the
    // scale at 0.5; the reverse order would leave 2.
    sequence.Complete();
    EXPECT_EQ(transform.LocalScale().x, 0.5f);
    EXPECT_TRUE(grow.IsComplete());
    EXPECT_TRUE(shrink.IsComplete());

    Tween a = Tweens::ScaleTo(transform, 3, 1);
    Sequence killed = Tweens::NewSequence();
    killed.Append(a);
    engine.Step(0.5f);
    killed.Kill();
    // Members share the fate of their sequence, so a killed one leaves them ended but not
    // complete.
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(a.IsComplete());
}

TEST_F(TweenTest, AwaitedAndYieldedCompletion) {
    std::vector<std::string> journal;
    Tween tween = Tweens::Float(0, 1, 0.5f, [](float) {});
    auto awaiting = AwaitThenNote(tween, journal, "task");

    // An empty component, needed because routines are started on a component.
    class Host final : public Component {};
    auto& host = engine.CreateGameObject("host").AddComponent<Host>();
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Float(0, 1, 0.5f, [](float) {}));
    // Both values are passed as parameters: the handle is copied into the routine's frame, and the
    // journal is a reference to a local that outlives the last step.
    auto routine = [](Sequence s, std::vector<std::string>& out) -> Routine {
        co_yield s.WaitForCompletion();
        out.push_back("routine");
    };
    host.StartRoutine(routine(sequence, journal));

    engine.Step(0.25f);
    EXPECT_TRUE(journal.empty());
    engine.Step(0.25f);
    // Both waits end within the same step that completes the tweens, the task before the routine.
    EXPECT_EQ(journal, (std::vector<std::string>{"task", "routine"}));
    EXPECT_TRUE(awaiting.IsCompletedSuccessfully());
    // A handle without a tween yields a finished task, so awaiting it doesn't hang.
    EXPECT_TRUE(TweenHandle().ToTask().IsCompletedSuccessfully());
    EXPECT_TRUE(tween.ToTask().IsCompletedSuccessfully()) << "an ended tween's task is complete at once";
}

TEST(TweenTeardown, AwaitersOfATweenStillRunningWhenTheEngineGoesAreReleasedNotResumed) {
    bool resumed = false;
    bool destroyed = false;
    // Its destructor reports when the coroutine's frame is destroyed, which can't be seen from
    // outside otherwise.
    struct Flag {
        bool* destroyed;
        ~Flag() { *destroyed = true; }
    };
    // The task and the handle are declared outside the engine's scope, so they are still there to
    // examine after it has gone.
    Task<void> waiting;
    Tween tween;
    {
        Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
        tween = Tweens::Float(0, 1, 10, [](float) {});
        waiting = [](Tween t, bool& r, bool& d) -> Task<void> {
            // Declared before the co_await, so it is alive in the suspended frame and is destroyed
            // with it.
            Flag flag{&d};
            co_await t.ToTask();
            r = true;
        }(tween, resumed, destroyed);
        engine.Step(1);
    }
    EXPECT_FALSE(resumed);
    // The task object still exists here, so it was the engine's end that destroyed the waiting
    // frame.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(tween.IsActive());
    // A handle may outlive its engine; killing through it then does nothing.
    tween.Kill();
    EXPECT_THROW(Tweens::Float(0, 1, 1, [](float) {}), InvalidOperationException) << "no engine";
}

}  // namespace
