/*
 * Checks when waits end, in which frame and phase, and how cancellation, combinators and timeouts
 * change that. The tests start a wait, usually through Observe, then step the engine with chosen
 * frame times and read the recorded frame or error. Frame numbers count from 1 for the first step,
 * so a wait started before any step can end in frame 1. Cancellations and completed sources act
 * inside the call that causes them, so their effects are checked without another step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Timeout.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"
#include "platform/tasks/WhenAny.h"
#include "tests/platform/tasks/TaskTestSupport.h"

namespace Platform::Tasks {
namespace {

using ::testing::ElementsAre;
using Testing::EngineFixture;
using Testing::Observe;
using Testing::Outcome;

class WaitTest : public ::testing::Test, protected EngineFixture {};

// --- The delay rule ---

struct DelayCase {
    const char* name;
    float seconds;
    std::vector<float> frames;   // the frame times stepped after the delay starts
    std::int64_t expectedFrame;  // the frame in which it completes (0: not within them)
};

class DelayRuleTest : public WaitTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayRuleTest, CompletesAtTheFirstUpdateWhereTheTimesSinceItsStartReachIt) {
    const DelayCase& c = GetParam();
    engine.Step(0.5f);  // frame 1, before the delay: never counted
    Outcome outcome;
    Observe(Delay(c.seconds), outcome).Forget();
    // The first of these times belongs to frame 2, since frame 1 was stepped above.
    for (float frame : c.frames) engine.Step(frame);
    // An unfinished outcome keeps -1 as its frame, so it is mapped to the 0 that the table uses
    // for this case.
    EXPECT_EQ(outcome.done ? outcome.frame : 0, c.expectedFrame);
}

// The sum is tested after each frame. ExactSum reaches 0.75 with its third time, in frame 4, and
// the quarters add up without rounding. OneFrameOver has 0.6 in frame 2 and 1.2 in frame 3, while
// NotYet stops at 0.99. A zero or negative delay still waits for the next frame and never ends at
// the call.
INSTANTIATE_TEST_SUITE_P(Cases, DelayRuleTest,
                         ::testing::Values(DelayCase{"ExactSum", 0.75f, {0.25f, 0.25f, 0.25f, 0.25f}, 4},
                                           DelayCase{"OneFrameOver", 1.0f, {0.6f, 0.6f}, 3},
                                           DelayCase{"NotYet", 1.0f, {0.5f, 0.49f}, 0},
                                           DelayCase{"ZeroEndsNextFrame", 0.0f, {0.0f, 0.0f}, 2},
                                           DelayCase{"NegativeEndsNextFrame", -1.0f, {0.1f}, 2},
                                           DelayCase{"OneLongFrame", 5.0f, {10.0f}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitTest, TheFrameInWhichADelayStartsIsNotCountedWhereverItStarts) {
    // Started inside frame 1's update phase, after that frame's time is known.
    Outcome outcome;
    auto starter = [&]() -> Task<void> {
        co_await Yield(Engine::FramePhase::Update);
        // Starts in frame 1, whose 0.1 does not count. Frames 2 and 3 bring the 0.2, so it ends in
        // frame 3; counting frame 1 would end it in frame 2.
        co_await Delay(0.2f);
    };
    Observe(starter(), outcome).Forget();
    Steps(3, 0.1f);
    EXPECT_EQ(outcome.frame, 3);
}

TEST_F(WaitTest, ATimeScaleOfZeroHoldsScaledDelaysButNotUnscaledOnes) {
    engine.Time().SetTimeScale(0.0f);
    Outcome scaled, unscaled;
    Observe(Delay(0.2f), scaled).Forget();
    Observe(Delay(0.2f, Platform::Tasks::TimeScale::Ignored), unscaled).Forget();
    // The scaled delay gathers nothing in these five frames, while the unscaled one has its 0.2 in
    // frame 2.
    Steps(5, 0.1f);
    EXPECT_FALSE(scaled.done);
    EXPECT_EQ(unscaled.frame, 2);

    engine.Time().SetTimeScale(1.0f);
    // Frames 6 and 7 add 0.1 each, so the scaled delay ends in frame 7. It was held, not restarted
    // or dropped.
    Steps(2, 0.1f);
    EXPECT_EQ(scaled.frame, 7);
}

TEST_F(WaitTest, DelaysCountOnTheirOwnPhase) {
    std::vector<std::string> journal;
    auto late = [&]() -> Task<void> {
        co_await Delay(0.1f, Platform::Tasks::TimeScale::Applied, Engine::FramePhase::LateUpdate);
        journal.push_back("late delay @" + std::to_string(Frame()) + " " +
                          (engine.CurrentPhase() == Engine::FramePhase::LateUpdate ? "LateUpdate" : "?"));
    };
    late().Forget();
    // The delay is due in frame 1, since it started before any frame. The second step would expose
    // a wait that fired again.
    Steps(2);
    EXPECT_THAT(journal, ElementsAre("late delay @1 LateUpdate"));
}

// --- Frames and phases ---

TEST_F(WaitTest, YieldingToTheSamePhaseLandsInTheNextFrameAndToALaterOneInThisFrame) {
    std::vector<std::string> journal;
    auto flow = [&]() -> Task<void> {
        co_await Yield(Engine::FramePhase::PostLateUpdate);
        journal.push_back("post @" + std::to_string(Frame()));
        co_await Yield(Engine::FramePhase::LastPostLateUpdate);  // later in the same frame
        journal.push_back("last @" + std::to_string(Frame()));
        co_await Yield(Engine::FramePhase::LastPostLateUpdate);  // from inside it: next frame
        journal.push_back("last again @" + std::to_string(Frame()));
        // Update comes earlier in the frame than the phase running now, so this lands in frame 3.
        co_await Yield(Engine::FramePhase::Update);
        journal.push_back("update @" + std::to_string(Frame()));
        co_await NextFrame();
        journal.push_back("next frame @" + std::to_string(Frame()));
        // Counts from frame 4 and ends in frame 6. The LateUpdate still to come in frame 4 is not
        // taken as the first of the two.
        co_await DelayFrame(2, Engine::FramePhase::LateUpdate);
        journal.push_back("two frames on @" + std::to_string(Frame()));
    };
    flow().Forget();
    Steps(6);
    EXPECT_THAT(journal,
                ElementsAre("post @1", "last @1", "last again @2", "update @3", "next frame @4", "two frames on @6"));
}

TEST_F(WaitTest, WaitUntilAndWaitWhileAskOncePerFrameAtTheirPhase) {
    int asked = 0;
    bool open = false;
    Outcome until, whileBlocked;
    Observe(WaitUntil([&] {
                ++asked;
                return open;
            }),
            until)
        .Forget();
    // Asks the opposite question at the end of the frame. It sees the flag in the same frame 4 as
    // the wait above, only in a later phase.
    Observe(WaitWhile([&] { return !open; }, Engine::FramePhase::LastPostLateUpdate), whileBlocked).Forget();
    EXPECT_EQ(asked, 0);  // not at the call
    Steps(3);
    EXPECT_EQ(asked, 3);
    open = true;
    // The fourth question is the first to get true, and the wait ends in that frame without asking
    // again.
    engine.Step(0.1f);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(until.frame, 4);
    EXPECT_EQ(whileBlocked.frame, 4);
}

TEST_F(WaitTest, AThrowingPredicateFailsTheWait) {
    Outcome outcome;
    Observe(WaitUntil([]() -> bool { throw Runtime::FormatException("bad predicate"); }), outcome).Forget();
    // The exception must end up in the wait and not come out of Step, where it would stop the
    // whole frame and fail this test.
    engine.Step(0.1f);
    EXPECT_EQ(outcome.error, "bad predicate");
}

TEST_F(WaitTest, AnEngineOperationBecomesATask) {
    // A hand-driven operation: the test sets its fields between steps to play the part of the
    // engine finishing work.
    class Operation final : public Engine::IAsyncOperation {
    public:
        bool IsDone() const override { return done; }
        std::exception_ptr Error() const override { return error; }
        bool done = false;
        std::exception_ptr error;
    };
    auto ok = std::make_shared<Operation>();
    auto failing = std::make_shared<Operation>();
    Outcome okOutcome, failedOutcome;
    Observe(ToTask(ok), okOutcome).Forget();
    Observe(ToTask(failing), failedOutcome).Forget();
    // Nothing is done yet, so both tasks stay pending through frame 1.
    engine.Step(0.1f);
    ok->done = true;
    failing->done = true;
    // The error has to be in place before the next step, because that is when the finished
    // operation is looked at.
    failing->error = std::make_exception_ptr(Runtime::ArgumentException("no such scene"));
    engine.Step(0.1f);
    EXPECT_EQ(okOutcome.frame, 2);
    EXPECT_EQ(failedOutcome.error, "no such scene");

    ok->done = true;
    // An operation that is already done gives a completed task without waiting for a frame.
    EXPECT_TRUE(ToTask(ok).IsCompletedSuccessfully());
}

// --- Cancellation ---

TEST_F(WaitTest, CancellingEndsWaitsAtOnceWithACancellationError) {
    CancellationTokenSource source;
    Outcome delay, until, yield;
    Observe(Delay(10.0f, Platform::Tasks::TimeScale::Applied, Engine::FramePhase::Update, source.Token()), delay)
        .Forget();
    Observe(WaitUntil([] { return false; }, Engine::FramePhase::Update, source.Token()), until).Forget();
    Observe(Yield(Engine::FramePhase::PostLateUpdate, source.Token()), yield).Forget();
    // Ends the yield in frame 1, before the cancellation, so canceling its token later no longer
    // affects it.
    engine.Step(0.1f);
    EXPECT_TRUE(yield.done);
    EXPECT_FALSE(yield.canceled);

    source.Cancel();

    EXPECT_TRUE(delay.canceled);
    EXPECT_TRUE(until.canceled);
    EXPECT_EQ(delay.frame, 1);  // inside Cancel, not at a later frame
    // Canceled waits are also taken out of the engine's queue, so no later frame visits them.
    EXPECT_EQ(engine.WaiterCount(Engine::FramePhase::Update), 0u);
    EXPECT_TRUE(Delay(1.0f, source.Token()).IsCanceled());  // already canceled: no wait
    EXPECT_EQ(log->Entries().size(), 0u);
}

TEST_F(WaitTest, CancellingFromInsideAWaitOfTheSamePhaseIsSafe) {
    CancellationTokenSource source;
    Outcome victim, other;
    // The predicate cancels its own wait and the one queued after it.
    Observe(WaitUntil(
                [&] {
                    source.Cancel();
                    // The wait has already ended as canceled by now, so this true cannot turn it
                    // into a success.
                    return true;
                },
                Engine::FramePhase::Update, source.Token()),
            other)
        .Forget();
    // Queued behind the wait above in the same phase, so it is removed while the engine is working
    // through that phase.
    Observe(Delay(5.0f, source.Token()), victim).Forget();
    engine.Step(0.1f);
    EXPECT_TRUE(other.canceled);
    EXPECT_TRUE(victim.canceled);
}

TEST_F(WaitTest, TokensRegisterCallbacksLinkAndCancelAfterADelay) {
    CancellationTokenSource parent;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    std::vector<std::string> journal;
    auto registration = linked.Token().Register([&] { journal.push_back("linked"); });
    auto dropped = parent.Token().Register([&] { journal.push_back("disposed"); });
    // Removes the callback before the cancellation, so "disposed" must be missing from the
    // journal.
    dropped->Dispose();
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
    EXPECT_NO_THROW(linked.Token().ThrowIfCancellationRequested());

    // Canceling the parent also cancels the linked source and runs its callbacks before this call
    // returns.
    parent.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_THROW(linked.Token().ThrowIfCancellationRequested(), Runtime::OperationCanceledException);
    // On a token that is already canceled, Register runs the callback itself, so nothing is left
    // waiting for a signal that has passed.
    auto late = linked.Token().Register([&] { journal.push_back("late, at once"); });
    EXPECT_THAT(journal, ElementsAre("linked", "late, at once"));

    CancellationTokenSource timed;
    // The time is counted in engine frames: after one step of 0.1 the source is still live, after
    // two it is canceled.
    timed.CancelAfter(0.2f);
    engine.Step(0.1f);
    EXPECT_FALSE(timed.IsCancellationRequested());
    engine.Step(0.1f);
    EXPECT_TRUE(timed.IsCancellationRequested());

    CancellationTokenSource disposed;
    Outcome outcome;
    Observe(Delay(0.1f, disposed.Token()), outcome).Forget();
    disposed.Dispose();
    // Canceling after Dispose has no effect: the source does not report a cancellation, and the
    // delay below runs to its normal end.
    disposed.Cancel();
    EXPECT_FALSE(disposed.IsCancellationRequested());
    engine.Step(0.1f);
    EXPECT_TRUE(outcome.done);
    EXPECT_FALSE(outcome.canceled);
}

// --- Combinators ---

TEST_F(WaitTest, WhenAllCollectsResultsAndCompletesAtOnceWhenEmpty) {
    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());

    TaskCompletionSource<int> a, b;
    Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{a.Task(), b.Task(), Task<int>::FromResult(3)});
    // The second source ends first, yet its result stays in second place, because the results
    // follow the order of the inputs and not of completion.
    b.SetResult(2);
    EXPECT_FALSE(all.IsCompleted());
    a.SetResult(1);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_THAT(all.GetResult(), ElementsAre(1, 2, 3));

    // Tasks of different types combine into a Task<void>, so the int result is dropped and only
    // the end of both matters.
    Task<void> mixed = WhenAll(Delay(0.2f), Task<int>::FromResult(1));
    engine.Step(0.1f);
    EXPECT_FALSE(mixed.IsCompleted());
    engine.Step(0.1f);
    EXPECT_TRUE(mixed.IsCompletedSuccessfully());
}

TEST_F(WaitTest, WhenAllFailsAsSoonAsOneFails) {
    TaskCompletionSource<> slow, failing;
    Outcome outcome;
    Observe(WhenAll(std::vector<Task<void>>{slow.Task(), failing.Task()}), outcome).Forget();
    // The other input is still pending here, so the error must arrive without waiting for it.
    failing.SetException(std::make_exception_ptr(Runtime::IOException("step failed")));
    EXPECT_EQ(outcome.error, "step failed");

    Outcome canceled;
    TaskCompletionSource<> other;
    // One canceled input cancels the whole at once, though the other source is never completed.
    Observe(WhenAll(std::vector<Task<void>>{other.Task(), Task<void>::FromCanceled()}), canceled).Forget();
    EXPECT_TRUE(canceled.canceled);
    // An input that ends after the combined task has failed changes nothing and logs nothing.
    slow.SetResult();
    EXPECT_EQ(log->Entries().size(), 0u);
}

TEST_F(WaitTest, WhenAnyGivesTheFirstToEnd) {
    TaskCompletionSource<std::string> a, b;
    Task<std::pair<std::size_t, std::string>> any = WhenAny(std::vector<Task<std::string>>{a.Task(), b.Task()});
    b.SetResult("b");
    // Comes too late to matter: the index stays 1 and the value "b".
    a.SetResult("a");
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    EXPECT_EQ(any.GetResult().first, 1u);
    EXPECT_EQ(any.GetResult().second, "b");

    Task<std::size_t> first = WhenAny(Delay(0.3f), Delay(0.1f));
    // The second delay ends in frame 1. Two frames add up to 0.2, so the 0.3 delay is still
    // pending when the result is read.
    Steps(2);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(first.GetResult(), 1u);

    TaskCompletionSource<> failing;
    Outcome failed;
    Observe(WhenAny(std::vector<Task<void>>{failing.Task(), Delay(1.0f)}), failed).Forget();
    // Ending first is what counts, so a failure wins as well and passes its error on.
    failing.SetException(std::make_exception_ptr(Runtime::FormatException("first and failed")));
    EXPECT_EQ(failed.error, "first and failed");
    // With no inputs nothing could ever end first. The error is kept in the returned task, so it
    // is taken out and thrown again here.
    EXPECT_THROW(std::rethrow_exception(WhenAny(std::vector<Task<void>>{}).Exception()), Runtime::ArgumentException);
}

TEST_F(WaitTest, TimeoutEndsTheWaitOrPassesTheResultOn) {
    TaskCompletionSource<int> never;
    Outcome timedOut;
    Observe(Timeout(never.Task(), 0.2f), timedOut).Forget();
    engine.Step(0.1f);
    EXPECT_FALSE(timedOut.done);
    // The second 0.1 brings the time to 0.2, which ends the wait in frame 2 although the source
    // has not been completed.
    engine.Step(0.1f);
    EXPECT_EQ(timedOut.error, "The operation has timed out.");
    EXPECT_EQ(timedOut.frame, 2);

    TaskCompletionSource<int> quick;
    Task<int> result = Timeout(quick.Task(), 1.0f);
    quick.SetResult(9);
    // The result can be read without a step, because completing the source completes the timed
    // task within the same call.
    EXPECT_EQ(result.GetResult(), 9);
    EXPECT_EQ(engine.WaiterCount(Engine::FramePhase::Update), 0u);  // its delay is gone

    // The timed-out task runs on, forgotten: its late failure is logged.
    never.SetException(std::make_exception_ptr(Runtime::IOException("late failure")));
    ASSERT_EQ(log->Count(Engine::LogLevel::Exception), 1u);
    EXPECT_THAT(log->Entries()[0].Message, ::testing::HasSubstr("late failure"));
}

// Runs without the fixture, so there is no engine to queue a wait on. The exception must come
// straight out of the expression, since one merely stored in the returned task would not satisfy
// EXPECT_THROW.
TEST(WaitsWithoutEngine, AreRefused) {
    EXPECT_THROW(Delay(1.0f).Forget(), Runtime::InvalidOperationException);
    EXPECT_THROW(Yield().Forget(), Runtime::InvalidOperationException);
}

}  // namespace
}  // namespace Platform::Tasks
