/*
 * Checks the three phases of a screen transition: start, the work in the middle, and complete. The
 * test plays the presenter's part by marking the start and complete phases as done, and it ends
 * the work through completion sources. Flags and tasks change within those calls, so no frames are
 * stepped and each check can follow directly. Work may be added only during a transition, and the
 * phase in which it is added decides whether it runs now, in the next transition or not at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "scenes_ui/scene_management/ScreenTransition.h"
#include "tests/scenes_ui/scene_management/SceneManagementTestSupport.h"

namespace Halvex::SceneManagement {
namespace {

using Platform::Tasks::Task;
using Platform::Tasks::TaskCompletionSource;

struct ScreenTransitionTest : Testing::NavigationFixture, ::testing::Test {
    std::shared_ptr<ScreenTransition> transition = std::make_shared<ScreenTransition>();
    std::vector<std::string> calls;

    // Work for the middle phase that records its call and ends when the
    // returned source is completed.
    IScreenTransition::Delay Work(const std::string& name, TaskCompletionSource<>& done) {
        // Copies the source; the copy shares its state with the test's own, so SetResult there
        // ends the task returned here.
        return [this, name, done] {
            calls.push_back(name);
            return done.Task();
        };
    }
    // Finishes at once, so the middle phase does not wait for it.
    IScreenTransition::Delay Instant(const std::string& name) {
        return [this, name] {
            calls.push_back(name);
            return Platform::Tasks::CompletedTask();
        };
    }
    bool Start() const { return transition->IsStartTransitionActive()->Value(); }
    bool Complete() const { return transition->IsCompleteTransitionActive()->Value(); }
    // True from the opening to the end of the complete phase, while Start and Complete each cover
    // just their own phase.
    bool Transitioning() const { return transition->IsTransitioning()->Value(); }
};

TEST_F(ScreenTransitionTest, RunsThePhasesInOrderAndCallsTheWorkOnlyInTheMiddle) {
    TaskCompletionSource<> slow, fast;
    Task<void> run = transition->OpenTransition(Work("open", slow));
    EXPECT_TRUE(Transitioning());
    EXPECT_TRUE(Start());
    // Added during the start phase: runs in the middle phase with openDelay.
    transition->AddDelay(Work("added", fast));
    // Opening only stores the work. Nothing may load before the start phase has covered the
    // screen.
    EXPECT_TRUE(calls.empty());

    transition->MarkStartTransitionCompleted();
    EXPECT_FALSE(Start());
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "added"}));
    // One of the two tasks has ended, but the complete phase waits for both.
    fast.SetResult();
    EXPECT_FALSE(Complete());
    // Added during the middle phase, after the calls: never called.
    transition->AddDelay(Instant("too late"));
    slow.SetResult();
    EXPECT_TRUE(Complete());
    // The late work was discarded with the rest, so it cannot leak into the next transition.
    EXPECT_EQ(transition->PendingDelayCount(), 0u);

    // Added during the complete phase: waits for the next transition.
    transition->AddDelay(Instant("next"));
    transition->MarkCompleteTransitionCompleted();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FALSE(Transitioning());

    // The work left over from the first transition was stored earlier, so "next" runs before
    // "second open".
    Task<void> second = transition->OpenTransition(Instant("second open"));
    transition->MarkStartTransitionCompleted();
    transition->MarkCompleteTransitionCompleted();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "added", "next", "second open"}));
}

TEST_F(ScreenTransitionTest, ASecondTransitionFailsAndLeavesTheRunningOneAlone) {
    Task<void> first = transition->OpenTransition(Instant("first"));
    // The refusal comes back in the returned task, and the work passed along is never called.
    Task<void> second = transition->OpenTransition(Instant("second"));
    ASSERT_TRUE(second.IsFaulted());
    try {
        second.GetResult();
        FAIL();
    } catch (const Platform::Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Transition is already in progress.");
    }
    // The running transition is still in its start phase and can be finished as usual.
    EXPECT_TRUE(Start());
    transition->MarkStartTransitionCompleted();
    transition->MarkCompleteTransitionCompleted();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(ScreenTransitionTest, OperationsOutsideATransitionFailWithTheirMessages) {
    try {
        // Unlike OpenTransition, this throws from the call itself, as does
        // AwaitTransitionCompletion below.
        transition->AddDelay(Instant("x"));
        FAIL();
    } catch (const Platform::Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Cannot add delay when not transitioning.");
    }
    try {
        (void)transition->AwaitTransitionCompletion();
        FAIL();
    } catch (const Platform::Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Cannot await transition when not transitioning.");
    }
    // Marking a phase that is not running only sets its flag false.
    transition->MarkStartTransitionCompleted();
    transition->MarkCompleteTransitionCompleted();
    EXPECT_FALSE(Start());
    EXPECT_FALSE(Transitioning());
}

TEST_F(ScreenTransitionTest, AwaitingCompletionEndsWhenTheTransitionDoes) {
    Task<void> run = transition->OpenTransition(Instant("open"));
    // Must be called while the transition runs. Its task stays pending through the start and
    // middle phases and ends with the complete phase.
    Task<void> ended = transition->AwaitTransitionCompletion();
    transition->MarkStartTransitionCompleted();
    EXPECT_FALSE(ended.IsCompleted());
    transition->MarkCompleteTransitionCompleted();
    EXPECT_TRUE(ended.IsCompletedSuccessfully());
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(ScreenTransitionTest, FailingWorkStillUncoversAndLeavesTheTransitionUsable) {
    // The work returns a task that has already failed, so the error appears as soon as the middle
    // phase begins.
    Task<void> run = transition->OpenTransition([] {
        return Task<void>::FromException(std::make_exception_ptr(Platform::Runtime::IOException("load failed")));
    });
    transition->MarkStartTransitionCompleted();
    // The complete phase runs despite the failure; skipping it would leave the screen covered.
    EXPECT_TRUE(Complete());
    // The error is held back until uncovering is done, and only then faults the task.
    EXPECT_FALSE(run.IsCompleted());
    transition->MarkCompleteTransitionCompleted();
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_THROW(run.GetResult(), Platform::Runtime::IOException);
    EXPECT_FALSE(Transitioning());

    // A failed transition must reset its state, or this one would be refused as already in
    // progress.
    Task<void> next = transition->OpenTransition(Instant("next"));
    transition->MarkStartTransitionCompleted();
    transition->MarkCompleteTransitionCompleted();
    EXPECT_TRUE(next.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Halvex::SceneManagement
