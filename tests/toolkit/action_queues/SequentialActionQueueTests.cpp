/*
 * Drives a queue through stepped frames and judges it by the order of journal lines, by the tasks
 * that Enqueue returns and by the IsRunning and IsEmpty flags. Enqueued entries gather into a
 * batch that is released after the frame's late update; released entries then run one at a time,
 * and a pending task entry holds back whatever follows it. Nothing starts before a step, so checks
 * made ahead of Steps see waiting work. Completing a gate resumes the queue inside SetResult,
 * without a further frame. The fixture supplies the shared queue and journal, while tests of
 * flags, nesting or lifetime build queues of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineTime.h"
#include "platform/engine/FrameWaiter.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Waits.h"
#include "tests/platform/tasks/TaskTestSupport.h"
#include "tests/toolkit/action_queues/QueueTestSupport.h"
#include "toolkit/action_queues/SequentialActionQueue.h"

namespace Halvex::ActionQueues {
namespace {

using Platform::Engine::FramePhase;
using Platform::Engine::LogLevel;
using Platform::Reactive::ReactiveProperty;
using Platform::Tasks::Task;
using Platform::Tasks::TaskCompletionSource;
using Platform::Tasks::Testing::AtPhase;
using Platform::Tasks::Testing::Observe;
using Platform::Tasks::Testing::Outcome;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using SequentialActionQueueTest = Testing::QueueFixture<SequentialActionQueue>;

TEST_F(SequentialActionQueueTest, ANewQueueIsEmptyAndNotRunning) {
    EXPECT_TRUE(queue.IsEmpty()->Value());
    EXPECT_FALSE(queue.IsRunning()->Value());
}

TEST_F(SequentialActionQueueTest, AFramesBatchRunsInAscendingPriorityAfterTheLateUpdate) {
    engine.Step(0.1f);  // frame 1
    // Enqueues from inside the Update phase, so the "late update" line can show that the release
    // comes later in the same frame. The highest priority goes in first; the order 0, 1, 1000 can
    // then come only from sorting, not from the order of the calls.
    AtPhase update([&] {
        journal.push_back("update");
        queue.Enqueue(Note("p1000"), 1000).Forget();
        journal.push_back(queue.IsEmpty()->Value() ? "empty" : "not empty");
        queue.Enqueue(Note("p1"), 1).Forget();
        queue.Enqueue(Note("p0"), 0).Forget();
    });
    AtPhase late([&] { journal.push_back("late update"); });
    engine.Schedule(update, FramePhase::Update);
    engine.Schedule(late, FramePhase::LateUpdate);
    // Subscribing publishes the current value at once, which is why "running false" stands first
    // in the journal, ahead of the step.
    Watch("running", queue.IsRunning());

    engine.Step(0.1f);  // frame 2

    // "not empty" comes before "late update" because IsEmpty falls within Enqueue, whereas
    // IsRunning rises only when the batch is released.
    EXPECT_THAT(journal, ElementsAre("running false", "update", "not empty", "late update", "running true", "p0@2",
                                     "p1@2", "p1000@2", "running false"));
    EXPECT_TRUE(queue.IsEmpty()->Value());
}

// The order in which entries enqueued in one frame with these priorities run,
// as indices into the priorities.
struct BatchOrderCase {
    const char* name;
    std::vector<int> priorities;
    // Holds positions, not priorities: for {0, -1, 3, -7} the smallest value, -7, is at index 3,
    // then -1 at 1, 0 at 0 and 3 at 2, which gives {3, 1, 0, 2}.
    std::vector<int> runOrder;
};

class BatchOrderTest : public SequentialActionQueueTest, public ::testing::WithParamInterface<BatchOrderCase> {};

TEST_P(BatchOrderTest, RunsInThisOrder) {
    const BatchOrderCase& c = GetParam();
    std::vector<int> ran;
    for (int i = 0; i < static_cast<int>(c.priorities.size()); ++i) {
        // The index is captured by value so that each entry reports its own place; `ran` is
        // captured by reference and has to outlive the step that runs the entries.
        queue.Enqueue([&ran, i] { ran.push_back(i); }, c.priorities[i]).Forget();
    }
    Steps(1);
    EXPECT_THAT(ran, ElementsAreArray(c.runOrder));
}

// As integers, 16777216 would run before both copies of 16777217; as floats they tie, so indices
// 0, 1, 2 keep their order behind the 0 at index 3. INT_MAX and INT_MAX - 1 tie in the same way,
// both rounding to 2147483648. The names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Priorities, BatchOrderTest,
    ::testing::Values(BatchOrderCase{"EqualPrioritiesKeepTheirEnqueueOrder", {5, 5, 5}, {0, 1, 2}},
                      BatchOrderCase{"NegativeBeforeZero", {0, -1, 3, -7}, {3, 1, 0, 2}},
                      // 16777217 and 16777216 are one float; 0.001 cannot move it, so the
                      // step grows until it does and the Enqueue order still holds.
                      BatchOrderCase{
                          "PrioritiesOfOneFloatKeepTheirEnqueueOrder", {16777217, 16777216, 16777217, 0}, {3, 0, 1, 2}},
                      BatchOrderCase{"TheLargestIntsToo", {INT_MAX, INT_MAX - 1, INT_MAX, INT_MIN}, {3, 0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequentialActionQueueTest, MoreThanAThousandEqualPrioritiesReachTheNextIntegerAndInterleave) {
    std::vector<int> ran;
    // The marker -1 goes in first with priority 1, so its later position depends on its key and
    // not on when it was enqueued.
    queue.Enqueue([&] { ran.push_back(-1); }, 1).Forget();
    for (int i = 0; i < 1100; ++i) queue.Enqueue([&ran, i] { ran.push_back(i); }, 0).Forget();
    Steps(1);

    // An assertion rather than an expectation, because the position checks below mean little if an
    // entry is lost. The total is 1100 numbered entries plus the marker.
    ASSERT_EQ(ran.size(), 1101u);
    // Keys 0, 0.001, 0.002 ... pass 1 at about the thousandth entry; the
    // priority-1 entry sits between those below 1 and those above.
    const auto at = std::find(ran.begin(), ran.end(), -1) - ran.begin();
    // A range is used because adding 0.001 repeatedly in floating point drifts, so the crossing of
    // 1 need not fall exactly on entry 1000.
    EXPECT_GT(at, 990);
    EXPECT_LT(at, 1010);
    // Numbered entries must rise by one from neighbour to neighbour. Pairs that contain the marker
    // are skipped, since -1 is not part of that series.
    for (std::size_t i = 1; i < ran.size(); ++i) {
        if (ran[i] != -1 && ran[i - 1] != -1) {
            EXPECT_EQ(ran[i], ran[i - 1] + 1);
        }
    }
}

TEST_F(SequentialActionQueueTest, TaskEntriesNeverOverlapAndLaterReleasesWaitBehindRunningWork) {
    TaskCompletionSource<> first, second;
    // Gated copies the completion source into the entry, yet the copy shares its state with the
    // local one; that is how first.SetResult() below reaches the waiting entry.
    queue.Enqueue(Gated("first", first)).Forget();
    queue.Enqueue(Gated("second", second), 1).Forget();
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("first start"));
    EXPECT_TRUE(queue.IsRunning()->Value());

    // A lower priority released later still waits for the run list.
    queue.Enqueue(Note("later p-5"), -5).Forget();
    // These are frames 2 and 3. The new batch is released but cannot overtake "second", although
    // -5 is lower than 1: priority sorts within a batch, not across batches.
    Steps(2);
    EXPECT_THAT(journal, ElementsAre("first start"));

    first.SetResult();  // resumes the queue inside the call
    EXPECT_THAT(journal, ElementsAre("first start", "first end", "second start"));
    // Ends the last entry of the first batch, so the waiting one runs inside this call. The frame
    // counter still stands at 3, hence "later p-5@3".
    second.SetResult();
    EXPECT_THAT(journal, ElementsAre("first start", "first end", "second start", "second end", "later p-5@3"));
    EXPECT_FALSE(queue.IsRunning()->Value());
    EXPECT_TRUE(queue.IsEmpty()->Value());
}

TEST_F(SequentialActionQueueTest, CallersTasksCompleteWithTheirEntrysResult) {
    Task<void> action = queue.Enqueue([] {});
    Task<int> function = queue.Enqueue([] { return 42; });
    TaskCompletionSource<std::string> text;
    // The callable returns a task, and the caller gets a Task<std::string> that follows it rather
    // than a task wrapped in another task.
    Task<std::string> factory = queue.Enqueue([text] { return text.Task(); });
    Task<void> voidFactory = queue.Enqueue([] { return Platform::Tasks::CompletedTask(); });
    EXPECT_FALSE(action.IsCompleted());

    Steps(1);
    EXPECT_TRUE(action.IsCompletedSuccessfully());
    EXPECT_EQ(function.GetResult(), 42);
    EXPECT_FALSE(factory.IsCompleted());
    // This entry would finish as soon as it started; it is still open because the pending
    // `factory` entry ahead of it occupies the queue.
    EXPECT_FALSE(voidFactory.IsCompleted());

    text.SetResult("done");
    EXPECT_EQ(factory.GetResult(), "done");
    EXPECT_TRUE(voidFactory.IsCompletedSuccessfully());
}

TEST_F(SequentialActionQueueTest, ACallersContinuationRunsBeforeTheQueueMovesOn) {
    // The lambda is kept in a named variable because a coroutine lambda's captures live in the
    // closure object, which must exist for as long as the coroutine can resume.
    auto caller = [&]() -> Task<void> {
        co_await queue.Enqueue(Note("entry"));
        journal.push_back("caller resumed");
    };
    // The coroutine runs up to its first co_await within this call, so "entry" is enqueued before
    // "next" and wins the tie in priority.
    Task<void> flow = caller();
    queue.Enqueue(Note("next")).Forget();
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("entry@1", "caller resumed", "next@1"));
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
}

TEST_F(SequentialActionQueueTest, AReusedEntryHandsOutAFreshTask) {
    Task<int> first = queue.Enqueue([] { return 1; });
    Steps(1);
    Task<int> second = queue.Enqueue([] { return 2; });
    EXPECT_FALSE(first == second);
    EXPECT_EQ(first.GetResult(), 1);
    EXPECT_FALSE(second.IsCompleted());
    Steps(1);
    EXPECT_EQ(second.GetResult(), 2);
    // Reading the first result again after the second has completed shows that reusing the entry
    // did not overwrite a result already handed out.
    EXPECT_EQ(first.GetResult(), 1);
}

TEST_F(SequentialActionQueueTest, WorkEnqueuedDuringTheReleaseFormsTheNextFramesBatch) {
    queue
        .Enqueue([&] {
            Note("outer")();
            // With priority -1 this would run ahead of "sibling" if it could still join the
            // current batch; it lands in frame 2 instead.
            queue.Enqueue(Note("inner p-1"), -1).Forget();
        })
        .Forget();
    queue.Enqueue(Note("sibling"), 1).Forget();
    // Watching starts after the enqueues, so the first value is false. No "empty true" may appear
    // between the two frames, because the inner entry is already waiting when the first batch
    // ends.
    Watch("empty", queue.IsEmpty());
    Steps(1);
    // The run loop ends with a batch waiting: not empty.
    EXPECT_THAT(journal, ElementsAre("empty false", "outer@1", "sibling@1"));
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("empty false", "outer@1", "sibling@1", "inner p-1@2", "empty true"));
}

TEST_F(SequentialActionQueueTest, EmptyRisesOnlyAfterTheLastEntryAndAfterRunningFalls) {
    TaskCompletionSource<> gate;
    // A waiter for empty is answered at once while the queue is idle.
    bool answered = false;
    subscriptions.push_back(queue.IsEmpty()->Subscribe([&](bool empty) { answered = answered || empty; }));
    EXPECT_TRUE(answered);

    queue.Enqueue(Gated("work", gate)).Forget();
    Watch("running", queue.IsRunning());
    Watch("empty", queue.IsEmpty());
    // The gate stays closed for three frames, yet each flag value appears once: waiting does not
    // publish it again.
    Steps(3);
    EXPECT_THAT(journal, ElementsAre("running false", "empty false", "running true", "work start"));
    gate.SetResult();
    EXPECT_THAT(journal, ElementsAre("running false", "empty false", "running true", "work start", "work end",
                                     "running false", "empty true"));
}

TEST_F(SequentialActionQueueTest, ASubscriberThatEnqueuesWhileTheBatchOpensStillGetsItReleased) {
    // The subscription first delivers true, which the condition ignores. The later false arrives
    // during the Enqueue of "first", so the subscriber's own Enqueue is nested in that call and
    // must still make the same frame's batch.
    subscriptions.push_back(queue.IsEmpty()->Subscribe([&](bool empty) {
        if (!empty) queue.Enqueue(Note("from subscriber")).Forget();
    }));
    queue.Enqueue(Note("first")).Forget();
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("first@1", "from subscriber@1"));
}

TEST_F(SequentialActionQueueTest, AFailingEntryFailsItsCallersTaskAndTheQueueGoesOn) {
    // Both outcomes are filled in when the observed tasks end, so they are declared before the
    // steps and outlive them.
    Outcome awaitedAction, canceled;
    Observe(queue.Enqueue([]() -> void { throw Platform::Runtime::InvalidOperationException("action broke"); }),
            awaitedAction)
        .Forget();
    // Awaiting a frame first makes this failure arrive from a suspended task, unlike the immediate
    // throw above. It also moves the rest of the batch into frame 2, hence "after@2".
    Task<int> unawaited = queue.Enqueue([]() -> Task<int> {
        co_await Platform::Tasks::NextFrame();
        throw Platform::Runtime::FormatException("task broke");
    });
    queue.Enqueue([]() -> int { throw Platform::Runtime::IOException("forgotten broke"); }, 2).Forget();
    Observe(queue.Enqueue([]() -> int { throw Platform::Runtime::OperationCanceledException("stopped"); }, 3), canceled)
        .Forget();
    queue.Enqueue(Note("after"), 4).Forget();

    Steps(3);

    EXPECT_EQ(awaitedAction.error, "action broke");  // the awaiting caller has it, nothing is logged for it
    // The fault stays with the task while this variable holds it, so the log checked below does
    // not contain it yet.
    EXPECT_TRUE(unawaited.IsFaulted());
    EXPECT_TRUE(canceled.canceled);
    EXPECT_THAT(journal, ElementsAre("after@2"));
    // The forgotten caller's failure is written once, as unhandled.
    EXPECT_THAT(log->Messages(LogLevel::Exception), ElementsAre("Platform::Runtime::IOException: forgotten broke"));
    EXPECT_TRUE(queue.IsEmpty()->Value());
    EXPECT_FALSE(queue.IsRunning()->Value());

    // An unawaited failure is reported as soon as its caller lets go of it.
    unawaited = {};
    EXPECT_THAT(log->Messages(LogLevel::Exception), ElementsAre("Platform::Runtime::IOException: forgotten broke",
                                                                "Platform::Runtime::FormatException: task broke"));

    // The failed entries went back to their pools and serve again.
    Task<int> again = queue.Enqueue([] { return 3; });
    Steps(1);
    EXPECT_EQ(again.GetResult(), 3);
}

TEST_F(SequentialActionQueueTest, AnEmptyCallableIsRefused) {
    // The exception comes out of the call itself instead of failing a returned task, and the queue
    // stays empty because no entry was added.
    EXPECT_THROW(queue.Enqueue(std::function<void()>()).Forget(), Platform::Runtime::ArgumentNullException);
    EXPECT_TRUE(queue.IsEmpty()->Value());
}

TEST_F(SequentialActionQueueTest, EntriesWaitWhileTheExternalFlagIsUpCheckedAtUpdate) {
    auto blocked = std::make_shared<ReactiveProperty<bool>>(true);
    // The empty first argument gives the queue no other queues to wait for, leaving the shared
    // flag as its only gate.
    SequentialActionQueue gated({}, blocked);
    gated.Enqueue(Note("gated")).Forget();
    Steps(2);
    EXPECT_TRUE(journal.empty());
    // Blocked still means running: the batch has been released, and its entry is waiting for the
    // flag.
    EXPECT_TRUE(gated.IsRunning()->Value());

    blocked->SetValue(false);
    EXPECT_TRUE(journal.empty());  // polled, not pushed
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("gated@3"));
}

TEST_F(SequentialActionQueueTest, AQueueOverOtherQueuesWaitsUntilNoneOfThemRuns) {
    auto first = std::make_shared<SequentialActionQueue>();
    auto second = std::make_shared<SequentialActionQueue>();
    SequentialActionQueue outer({first, second});
    TaskCompletionSource<> gate;
    first->Enqueue(Gated("inner", gate)).Forget();
    outer.Enqueue(Note("outer")).Forget();
    // The outer entry is held for both frames because `first` is running. `second` never gets
    // work, and an idle queue does not hold anything up.
    Steps(2);
    EXPECT_THAT(journal, ElementsAre("inner start"));

    gate.SetResult();
    // Ending the inner work between frames is not enough to start the outer entry; it runs when
    // the next frame, the third, checks again.
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("inner start", "inner end", "outer@3"));
}

TEST_F(SequentialActionQueueTest, WorkAlreadyEnqueuedRunsAfterTheQueueIsGone) {
    auto doomed = std::make_unique<SequentialActionQueue>();
    TaskCompletionSource<> gate;
    doomed->Enqueue(Gated("running", gate)).Forget();
    Steps(1);
    Task<int> pending = doomed->Enqueue([] { return 7; });
    // Destroys the queue with one entry suspended and one not yet released, so whatever finishes
    // them must not live inside the queue object. The entries themselves capture the fixture or
    // nothing, never the queue.
    doomed.reset();

    gate.SetResult();
    EXPECT_THAT(journal, ElementsAre("running start", "running end"));
    // `pending` was enqueued after frame 1's release, so it needs a release of its own; ending the
    // running entry alone does not run it.
    Steps(1);
    EXPECT_EQ(pending.GetResult(), 7);
}

}  // namespace
}  // namespace Halvex::ActionQueues
