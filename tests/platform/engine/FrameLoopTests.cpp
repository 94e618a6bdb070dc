/*
 * Steps an engine by hand with chosen frame times and checks what each frame does. Most tests let
 * hooks, stream listeners and waiters write to a local journal or note the frame number, call
 * Step, and compare the result. They cover the order of the parts of a frame, the frame in which a
 * scheduled waiter lands, the clocks and fixed steps, refused settings, and errors thrown inside a
 * frame, which end up in the log. The fixture supplies an engine per test, and at most one engine
 * can exist at a time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Platform::Engine {
namespace {

using ::testing::ElementsAre;
using Testing::EngineFixture;
using Testing::OnceWaiter;
using Testing::Recorder;

// GoogleTest builds a new fixture object for each test, so frame count, clocks and log start
// fresh, and the previous engine is gone before the next is made.
class FrameLoopTest : public ::testing::Test, protected EngineFixture {};

// The journal is a local of the test and is destroyed before the fixture's engine. The probe
// therefore records frame hooks only: a hook run at engine teardown would write to a dead vector.
class PhaseProbe final : public Component {
public:
    explicit PhaseProbe(std::vector<std::string>& journal) : journal(journal) {}

protected:
    void Start() override { journal.push_back("Start"); }
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override { journal.push_back("LateUpdate"); }

private:
    std::vector<std::string>& journal;
};

TEST_F(FrameLoopTest, OneFrameRunsItsPartsInTheFixedOrder) {
    std::vector<std::string> journal;
    engine.CreateGameObject("probe").AddComponent<PhaseProbe>(journal);
    auto subscription = engine.EveryUpdate().Subscribe([&] { journal.push_back("Stream"); });
    engine.SetInputHook([&] { journal.push_back("Input"); });
    engine.SetRenderHook([&] { journal.push_back("Render"); });
    // Schedule takes waiters by reference, so they are locals that outlive the Step below. Each
    // one unschedules itself before running its action.
    OnceWaiter update([&] { journal.push_back("UpdateQueue"); });
    OnceWaiter late([&] { journal.push_back("LateUpdateQueue"); });
    OnceWaiter post([&] { journal.push_back("PostLateUpdateQueue"); });
    OnceWaiter last([&] { journal.push_back("LastPostLateUpdateQueue"); });
    // Scheduled in reverse, to show the order is the phases', not the calls'.
    engine.Schedule(last, FramePhase::LastPostLateUpdate);
    engine.Schedule(post, FramePhase::PostLateUpdate);
    engine.Schedule(late, FramePhase::LateUpdate);
    engine.Schedule(update, FramePhase::Update);

    engine.Step(0.1f);

    // Start precedes the first Update because the component is new. Within the Update part,
    // component hooks come first, then the EveryUpdate stream, then the waiters queued for that
    // phase. LateUpdate likewise runs hooks before its queue.
    EXPECT_THAT(journal, ElementsAre("Input", "Start", "Update", "Stream", "UpdateQueue", "LateUpdate",
                                     "LateUpdateQueue", "PostLateUpdateQueue", "LastPostLateUpdateQueue", "Render"));
}

// Schedules a waiter for `target` from inside `from` and records the frame in
// which it runs.
struct PhaseCase {
    FramePhase from;
    FramePhase target;
    std::int64_t expectedFrame;  // the scheduling happens in frame 1
};

class WaitFromPhaseTest : public FrameLoopTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(WaitFromPhaseTest, LandsInThisFrameOnlyWhenThePhaseIsStillToCome) {
    const PhaseCase c = GetParam();
    // Frames count from 1, so a 0 left here means that the target never ran.
    std::int64_t ranIn = 0;
    OnceWaiter target([&] { ranIn = engine.Time().FrameCount(); });
    // Scheduling happens inside the running phase c.from of frame 1, which is the situation under
    // test. target is declared first because this lambda refers to it.
    OnceWaiter trigger([&] { engine.Schedule(target, c.target); });
    engine.Schedule(trigger, c.from);

    // One frame more than the latest expected one, so a waiter that lands too late is recorded
    // with its wrong frame number.
    for (int i = 0; i < 3; ++i) engine.Step(0.1f);

    EXPECT_EQ(ranIn, c.expectedFrame);
}

// A phase that has already begun counts as passed, even for a waiter scheduled from within it:
// Update to Update gives frame 2. LateUpdate to Update also gives 2, while PostLateUpdate to
// LastPostLateUpdate is still ahead and gives 1.
INSTANTIATE_TEST_SUITE_P(Phases, WaitFromPhaseTest,
                         ::testing::Values(PhaseCase{FramePhase::Update, FramePhase::Update, 2},
                                           PhaseCase{FramePhase::Update, FramePhase::LateUpdate, 1},
                                           PhaseCase{FramePhase::Update, FramePhase::LastPostLateUpdate, 1},
                                           PhaseCase{FramePhase::LateUpdate, FramePhase::Update, 2},
                                           PhaseCase{FramePhase::PostLateUpdate, FramePhase::PostLateUpdate, 2},
                                           PhaseCase{FramePhase::PostLateUpdate, FramePhase::LastPostLateUpdate, 1},
                                           PhaseCase{FramePhase::LastPostLateUpdate, FramePhase::LastPostLateUpdate,
                                                     2}));

TEST_F(FrameLoopTest, AComponentUpdateWaitingForUpdateLandsInTheNextFrame) {
    class Scheduler final : public Component {
    public:
        explicit Scheduler(FrameWaiter& waiter) : waiter(waiter) {}
        void Update() override {
            // The flag limits this to the first Update. Without it, each frame would schedule the
            // same waiter again.
            if (!scheduled) GetEngine().Schedule(waiter, FramePhase::Update);
            scheduled = true;
        }
        FrameWaiter& waiter;
        bool scheduled = false;
    };
    std::int64_t ranIn = 0;
    OnceWaiter waiter([&] { ranIn = engine.Time().FrameCount(); });
    engine.CreateGameObject("scheduler").AddComponent<Scheduler>(waiter);

    engine.Step(0.1f);
    // Component hooks run before the waiters of the Update phase, so the waiter could have run in
    // this same frame. Zero shows that the phase already counts as begun once component updates
    // run.
    EXPECT_EQ(ranIn, 0);
    engine.Step(0.1f);
    EXPECT_EQ(ranIn, 2);
}

TEST_F(FrameLoopTest, TheInputHookAndBetweenFramesWaitForTheComingPhase) {
    std::vector<std::int64_t> frames;
    OnceWaiter fromOutside([&] { frames.push_back(engine.Time().FrameCount()); });
    OnceWaiter fromInput([&] { frames.push_back(engine.Time().FrameCount()); });
    engine.Schedule(fromOutside, FramePhase::Update);
    engine.SetInputHook([&] {
        // The frame count has already advanced when the input hook runs, so 2 means the second
        // Step. The Update phase of that frame is still to come, and the waiter lands in frame 2,
        // not 3.
        if (engine.Time().FrameCount() == 2) engine.Schedule(fromInput, FramePhase::Update);
    });

    engine.Step(0.1f);
    engine.Step(0.1f);

    EXPECT_THAT(frames, ElementsAre(1, 2));
}

TEST_F(FrameLoopTest, ClocksFollowTheFrameTimesAndTheTimeScale) {
    EXPECT_EQ(engine.Time().FrameCount(), 0);
    engine.Step(0.5f);
    engine.Time().SetTimeScale(2.0f);
    engine.Step(0.25f);
    engine.Time().SetTimeScale(0.0f);
    engine.Step(1.0f);

    const EngineTime& time = engine.Time();
    EXPECT_EQ(time.FrameCount(), 3);
    // The delta values describe the last frame alone: 1.0 s unscaled, and zero once multiplied by
    // the time scale of 0.
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 1.0f);
    // 0.5 * 1 + 0.25 * 2 + 1.0 * 0 = 1.0, each frame counted at the scale in force when it ran.
    // Real time ignores the scale: 0.5 + 0.25 + 1.0 = 1.75. The half-second frame counts in full
    // here, so the cap on long frames concerns the fixed steps and not these clocks.
    EXPECT_FLOAT_EQ(time.ScaledTimeSinceStart(), 1.0f);
    EXPECT_FLOAT_EQ(time.RealTimeSinceStart(), 1.75f);
}

// Fixed steps per frame for a run of frame times: what a frame completes of
// the fixed step, whatever the cut into frames.
struct FixedStepCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    float timeScale;
    std::vector<float> frames;
    // One entry for each entry of frames.
    std::vector<int> stepsPerFrame;
};

class FixedStepTest : public FrameLoopTest, public ::testing::WithParamInterface<FixedStepCase> {};

TEST_P(FixedStepTest, AFrameRunsTheFixedStepsItsGameTimeCompletesBeforeItsUpdates) {
    const FixedStepCase& param = GetParam();
    std::vector<std::string> journal;
    engine.CreateGameObject("probe").AddComponent<PhaseProbe>(journal);
    int steps = 0;
    auto fixed = engine.EveryFixedStep().Subscribe([&] {
        ++steps;
        journal.push_back("Fixed");
    });
    engine.Time().SetTimeScale(param.timeScale);
    std::vector<int> perFrame;
    for (float frame : param.frames) {
        // Reset for each frame, so the count and the order check below concern this frame alone.
        steps = 0;
        journal.clear();
        engine.Step(frame);
        perFrame.push_back(steps);
        // Within a frame the steps come before its updates.
        auto firstUpdate = std::find(journal.begin(), journal.end(), "Update");
        // The probe updates in each frame, so the search starts at a real "Update" entry. Finding
        // "Fixed" after it would mean that a step ran too late.
        EXPECT_EQ(std::find(firstUpdate, journal.end(), "Fixed"), journal.end());
    }
    EXPECT_EQ(perFrame, param.stepsPerFrame);
}

// Game time left over from one frame is carried to the next: at 1/120 s per frame, the first
// leaves half a step and the second completes it, giving 0, 1, 0, 1. For the capped case, a third
// of a second holds 20 steps of 1/60 s. The rest of that second is dropped, not carried, as the
// next frame runs only 1.
INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepTest,
    ::testing::Values(
        FixedStepCase{"SixtiethsRunOneEach", 1, {1.0f / 60, 1.0f / 60, 1.0f / 60}, {1, 1, 1}},
        FixedStepCase{"ThirtiethsRunTwoEach", 1, {1.0f / 30, 1.0f / 30}, {2, 2}},
        FixedStepCase{"HalfStepsRunEveryOtherFrame", 1, {1.0f / 120, 1.0f / 120, 1.0f / 120, 1.0f / 120}, {0, 1, 0, 1}},
        FixedStepCase{"DoubleTimeScaleDoubles", 2, {1.0f / 60}, {2}},
        FixedStepCase{"PausedTimeRunsNone", 0, {1.0f / 60, 1.0f}, {0, 0}},
        // A second-long frame counts only the maximum third.
        FixedStepCase{"ALongFrameIsCapped", 1, {1.0f, 1.0f / 60}, {20, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameLoopTest, FixedStepSettingsAreCheckedAndUsed) {
    EXPECT_FLOAT_EQ(engine.Time().FixedDeltaTime(), 1.0f / 60);
    EXPECT_THROW(engine.Time().SetFixedDeltaTime(0), Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(engine.Time().SetMaximumDeltaTime(std::numeric_limits<float>::infinity()),
                 Runtime::ArgumentOutOfRangeException);
    engine.Time().SetFixedDeltaTime(0.02f);
    int steps = 0;
    auto fixed = engine.EveryFixedStep().Subscribe([&] { ++steps; });
    // Fifty frames exactly as long as the step must give fifty steps, with none lost or doubled by
    // rounding. At the default step of 1/60 s, the same second of game time would give 60.
    for (int i = 0; i < 50; ++i) engine.Step(0.02f);
    EXPECT_EQ(steps, 50);
}

TEST_F(FrameLoopTest, SettingsAreStoredAndReadBack) {
    EXPECT_EQ(engine.Time().TargetFrameRate(), -1);
    EXPECT_FALSE(engine.Time().ScreenNeverSleeps());
    engine.Time().SetTargetFrameRate(60);
    engine.Time().SetScreenNeverSleeps(true);
    EXPECT_EQ(engine.Time().TargetFrameRate(), 60);
    EXPECT_TRUE(engine.Time().ScreenNeverSleeps());
}

TEST_F(FrameLoopTest, BadFrameTimesAndTimeScalesAreRefused) {
    EXPECT_THROW(engine.Step(-0.1f), Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(engine.Step(std::numeric_limits<float>::quiet_NaN()), Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(engine.Step(std::numeric_limits<float>::infinity()), Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(engine.Time().SetTimeScale(-1.0f), Runtime::ArgumentOutOfRangeException);
    // A refused frame time leaves the frame count alone, so the argument is checked before the
    // frame begins.
    EXPECT_EQ(engine.Time().FrameCount(), 0);
    // Zero is the lowest accepted frame time, and such a frame still counts.
    engine.Step(0.0f);
    EXPECT_EQ(engine.Time().FrameCount(), 1);
}

TEST_F(FrameLoopTest, OnlyOneEngineExistsAndItIsCurrent) {
    EXPECT_EQ(Engine::Current(), &engine);
    EXPECT_THROW(Engine second, Runtime::InvalidOperationException);
    // The refused constructor must leave the registration of the first engine in place. No
    // destructor runs for an object whose constructor threw, so nothing would restore it later.
    EXPECT_EQ(Engine::Current(), &engine);
}

// A plain test without the fixture, whose own engine would still be alive and current during the
// checks.
TEST(EngineLifetime, CurrentIsClearedWhenTheEngineGoes) {
    { Engine engine{EngineSettings{.LogToStandardError = false}}; }
    EXPECT_EQ(Engine::Current(), nullptr);
    // Where Current reports a missing engine with null, RequireCurrent throws.
    EXPECT_THROW(Engine::RequireCurrent(), Runtime::InvalidOperationException);
}

TEST_F(FrameLoopTest, StepIsNotReentrant) {
    // The inner Step throws inside a waiter. The outer frame catches that and logs it, so the Step
    // call below returns normally.
    OnceWaiter nested([&] { engine.Step(0.1f); });
    engine.Schedule(nested, FramePhase::Update);
    engine.Step(0.1f);
    // An assertion that stops the test, since the next line reads the first entry.
    ASSERT_EQ(log->Count(LogLevel::Exception), 1u);
    EXPECT_THAT(log->Entries()[0].Message, ::testing::HasSubstr("not re-entrant"));
    EXPECT_EQ(engine.Time().FrameCount(), 1);
}

TEST_F(FrameLoopTest, UpdateStreamListenersRunInOrderAndOneFailureDoesNotStopTheOthers) {
    std::vector<std::string> heard;
    auto first = engine.EveryUpdate().Subscribe([&] { heard.push_back("first"); });
    auto failing = engine.EveryUpdate().Subscribe([&]() -> void { throw Runtime::InvalidOperationException("boom"); });
    auto last = engine.EveryUpdate().Subscribe([&] { heard.push_back("last"); });

    engine.Step(0.1f);
    engine.Step(0.1f);
    // The listener threw in frames 1 and 2 and stayed subscribed after its first failure.
    // Disposing it ends the errors, so the third frame adds none and the total is two.
    failing->Dispose();
    engine.Step(0.1f);

    EXPECT_THAT(heard, ElementsAre("first", "last", "first", "last", "first", "last"));
    EXPECT_EQ(log->Count(LogLevel::Exception), 2u);
    // Set for an exception that escaped a listener. One handed directly to the log's Exception
    // method has it false.
    EXPECT_TRUE(log->Entries()[0].Unhandled);
}

TEST_F(FrameLoopTest, LogLinesCarryLevelContextAndFrame) {
    GameObject& object = engine.CreateGameObject("Miner");
    // Moves the frame count to 1, so the frame recorded in an entry can be told from the initial
    // 0.
    engine.Step(0.1f);
    engine.Log().Info("hello");
    engine.Log().Warning("careful", &object);
    engine.Log().Error("bad");
    // One exception wraps another, and the logged message must contain the text of both.
    engine.Log().Exception(std::make_exception_ptr(Runtime::InvalidOperationException(
        "Error disposing X", std::make_exception_ptr(Runtime::IOException("disk")))));

    const auto& entries = log->Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].Level, LogLevel::Info);
    EXPECT_EQ(entries[1].Level, LogLevel::Warning);
    EXPECT_EQ(entries[1].Context, &object);
    EXPECT_EQ(entries[1].ContextName, "Miner");
    EXPECT_EQ(entries[2].Level, LogLevel::Error);
    EXPECT_EQ(entries[3].Level, LogLevel::Exception);
    EXPECT_FALSE(entries[3].Unhandled);
    EXPECT_THAT(entries[3].Message, ::testing::HasSubstr("Error disposing X"));
    EXPECT_THAT(entries[3].Message, ::testing::HasSubstr("disk"));
    EXPECT_EQ(entries[3].Frame, 1);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "careful"));
}

TEST_F(FrameLoopTest, AnIdleFrameLeavesNoWaiters) {
    for (int i = 0; i < 3; ++i) engine.Step(0.016f);
    for (int phase = 0; phase < FramePhaseCount; ++phase) {
        // The cast relies on the phases being numbered from 0 up to FramePhaseCount - 1.
        EXPECT_EQ(engine.WaiterCount(static_cast<FramePhase>(phase)), 0u);
    }
}

}  // namespace
}  // namespace Platform::Engine
