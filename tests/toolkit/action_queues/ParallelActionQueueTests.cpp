/*
 * Checks how the parallel queue groups work by priority: entries of equal priority start together,
 * lower numbers go first, and a group starts only when every entry of the one before has ended.
 * Enqueued work is released in a frame, after the late update; a group already waiting can start
 * inside the call that ends the previous one, without a new frame. The tests read this from a
 * journal in which Gated work notes its start and end around a completion source, and Note work
 * adds the frame number, as in p1@3.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
#include "toolkit/action_queues/ParallelActionQueue.h"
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
using ::testing::IsEmpty;

using ParallelActionQueueTest = Testing::QueueFixture<ParallelActionQueue>;

TEST_F(ParallelActionQueueTest, ANewQueueIsEmptyAndNotRunning) {
    EXPECT_TRUE(queue.IsEmpty()->Value());
    EXPECT_FALSE(queue.IsRunning()->Value());
}

TEST_F(ParallelActionQueueTest, AGroupStartsTogetherAfterTheLateUpdateAndTheNextWaitsForAllOfIt) {
    TaskCompletionSource<> a, b, c, later;
    engine.Step(0.1f);  // frame 1
    AtPhase update([&] {
        // Enqueued first and still last to start, because 5 ranks behind the default priority of
        // the three others.
        queue.Enqueue(Gated("p5", later), 5).Forget();
        queue.Enqueue(Gated("a", a)).Forget();
        queue.Enqueue(Gated("b", b)).Forget();
        queue.Enqueue(Gated("c", c)).Forget();
    });
    AtPhase late([&] { journal.push_back("late update"); });
    engine.Schedule(update, FramePhase::Update);
    engine.Schedule(late, FramePhase::LateUpdate);
    Watch("running", queue.IsRunning());

    engine.Step(0.1f);  // frame 2
    EXPECT_THAT(journal, ElementsAre("running false", "late update", "running true", "a start", "b start", "c start"));

    journal.clear();
    b.SetResult();
    c.SetResult();
    // Two frames pass with one of the three entries still open, and p5 must not start in them.
    Steps(2);
    EXPECT_THAT(journal, ElementsAre("b end", "c end"));
    a.SetResult();  // the last of the group lets the next one start, inside the call
    EXPECT_THAT(journal, ElementsAre("b end", "c end", "a end", "p5 start"));
    EXPECT_TRUE(queue.IsRunning()->Value());

    later.SetResult();
    EXPECT_FALSE(queue.IsRunning()->Value());
    EXPECT_TRUE(queue.IsEmpty()->Value());
}

// p3 is released in frame 2 and p1 in frame 3, both behind p0. When p0 ends, the lowest number is
// taken, so p1 runs before p3, and both are noted as frame 3 because no step lies between.
TEST_F(ParallelActionQueueTest, AGroupReleasedLaterWithALowerPriorityOvertakesAWaitingOne) {
    TaskCompletionSource<> first;
    queue.Enqueue(Gated("p0", first)).Forget();
    Steps(1);
    queue.Enqueue(Note("p3"), 3).Forget();
    Steps(1);
    queue.Enqueue(Note("p1"), 1).Forget();
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("p0 start"));

    first.SetResult();
    EXPECT_THAT(journal, ElementsAre("p0 start", "p0 end", "p1@3", "p3@3"));
}

TEST_F(ParallelActionQueueTest, SynchronousEntriesOfAGroupRunInEnqueueOrderWithinTheRelease) {
    Task<void> action = queue.Enqueue(Note("first"), 2);
    Task<int> function = queue.Enqueue([] { return 42; }, 2);
    queue.Enqueue(Note("second"), 2).Forget();
    TaskCompletionSource<std::string> text;
    // The lambda holds a copy of the source; copies share one state, so SetResult on the original
    // below completes this entry.
    Task<std::string> factory = queue.Enqueue([text] { return text.Task(); }, 2);
    EXPECT_FALSE(action.IsCompleted());

    Steps(1);
    EXPECT_THAT(journal, ElementsAre("first@1", "second@1"));
    EXPECT_TRUE(action.IsCompletedSuccessfully());
    EXPECT_EQ(function.GetResult(), 42);
    EXPECT_FALSE(factory.IsCompleted());
    // One open factory keeps the group running although its three synchronous entries are done.
    EXPECT_TRUE(queue.IsRunning()->Value());

    text.SetResult("done");
    EXPECT_EQ(factory.GetResult(), "done");
    EXPECT_TRUE(queue.IsEmpty()->Value());
}

TEST_F(ParallelActionQueueTest, EqualPrioritiesReleasedInTwoFramesJoinWhileTheirGroupWaits) {
    TaskCompletionSource<> blocker, x, y;
    queue.Enqueue(Gated("p0", blocker)).Forget();
    Steps(1);
    queue.Enqueue(Gated("x", x), 4).Forget();
    Steps(1);
    // x was released in frame 2 and y follows in frame 3. Their group has not started, so y still
    // joins it and later starts without waiting for x to end.
    queue.Enqueue(Gated("y", y), 4).Forget();
    Steps(1);

    blocker.SetResult();
    EXPECT_THAT(journal, ElementsAre("p0 start", "p0 end", "x start", "y start"));
    y.SetResult();
    x.SetResult();
    EXPECT_TRUE(queue.IsEmpty()->Value());
}

TEST_F(ParallelActionQueueTest, AGroupAlreadyRunningIsNotJoinedByItsPriority) {
    TaskCompletionSource<> running;
    queue.Enqueue(Gated("first", running), 4).Forget();
    Steps(1);
    queue.Enqueue(Note("second"), 4).Forget();
    // Two more frames change nothing: the started group is closed, so the second entry of priority
    // 4 forms a group of its own, run once the first ends, in frame 3.
    Steps(2);
    EXPECT_THAT(journal, ElementsAre("first start"));
    running.SetResult();
    EXPECT_THAT(journal, ElementsAre("first start", "first end", "second@3"));
}

TEST_F(ParallelActionQueueTest, WorkEnqueuedDuringTheReleaseFormsTheNextFramesBatch) {
    queue
        .Enqueue([&] {
            Note("outer")();
            // Priority -1 ranks ahead of outer, but the batch being released is already fixed, so
            // inner waits for frame 2. It is enqueued before outer ends, which is why the queue
            // does not report empty in between.
            queue.Enqueue(Note("inner"), -1).Forget();
        })
        .Forget();
    Watch("empty", queue.IsEmpty());
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("empty false", "outer@1"));
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("empty false", "outer@1", "inner@2", "empty true"));
}

TEST_F(ParallelActionQueueTest, AFailingEntryFailsOnlyItsCallersTaskAndTheGroupAndTheQueueGoOn) {
    TaskCompletionSource<> sibling;
    Outcome failed;
    Observe(queue.Enqueue([]() -> Task<void> {
        // This entry fails in frame 2, after its group has started, while the forgotten one below
        // throws during the release itself in frame 1.
        co_await Platform::Tasks::NextFrame();
        throw Platform::Runtime::InvalidOperationException("entry broke");
    }),
            failed)
        .Forget();
    queue.Enqueue(Gated("sibling", sibling)).Forget();
    queue.Enqueue([]() -> int { throw Platform::Runtime::IOException("forgotten broke"); }).Forget();
    queue.Enqueue(Note("next group"), 1).Forget();

    Steps(2);
    EXPECT_EQ(failed.error, "entry broke");
    EXPECT_THAT(journal, ElementsAre("sibling start"));  // the group still waits for its other entry
    sibling.SetResult();
    EXPECT_THAT(journal, ElementsAre("sibling start", "sibling end", "next group@2"));
    // Only the forgotten failure is logged; the other one reached Observe through its task.
    EXPECT_THAT(log->Messages(LogLevel::Exception), ElementsAre("Platform::Runtime::IOException: forgotten broke"));
    EXPECT_TRUE(queue.IsEmpty()->Value());

    // The failed entries and the group lists went back to their pools and serve again.
    Task<int> again = queue.Enqueue([] { return 3; });
    Steps(1);
    EXPECT_EQ(again.GetResult(), 3);
}

TEST_F(ParallelActionQueueTest, GroupsWaitWhileBlockedByTheExternalFlagOrAnotherQueue) {
    auto blocked = std::make_shared<ReactiveProperty<bool>>(true);
    auto other = std::make_shared<SequentialActionQueue>();
    ParallelActionQueue gated({other}, blocked);
    TaskCompletionSource<> otherWork;
    other->Enqueue(Gated("other", otherWork)).Forget();
    gated.Enqueue(Note("a")).Forget();
    gated.Enqueue(Note("b")).Forget();
    Steps(2);
    blocked->SetValue(false);
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("other start"));
    // Running is true although neither a nor b has started: a released group held back by a block
    // counts too.
    EXPECT_TRUE(gated.IsRunning()->Value());

    otherWork.SetResult();
    // Unlike the hand-over between groups, the end of a block takes effect with the next frame, so
    // a and b run in frame 4.
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("other start", "other end", "a@4", "b@4"));
}

TEST_F(ParallelActionQueueTest, WorkAlreadyEnqueuedRunsAfterTheQueueIsGone) {
    auto doomed = std::make_unique<ParallelActionQueue>();
    Task<int> pending = doomed->Enqueue([] { return 7; });
    // Destroyed before a frame has released the entry, which must live on without the queue and
    // still complete its task.
    doomed.reset();
    Steps(1);
    EXPECT_EQ(pending.GetResult(), 7);
    EXPECT_THAT(log->Messages(LogLevel::Exception), IsEmpty());
}

}  // namespace
}  // namespace Halvex::ActionQueues
