/*
 * Exercises routines, coroutines started on a component and resumed by the engine's frames. Tests
 * with the fixture start a routine on a host component, step the engine, and compare marks of the
 * form "name@frame" that tell when each step ran. They cover the kinds of yield, nesting, the ways
 * a routine is stopped, and errors. The last tests drive a routine directly through MoveNext, with
 * no engine at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Exceptions.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Platform::Engine {
namespace {

using ::testing::ElementsAre;
using Testing::EngineFixture;
using ::testing::IsEmpty;

// Empty, because routines need some component to start on and nothing more.
class Host final : public Component {};

class RoutineTest : public ::testing::Test, protected EngineFixture {
protected:
    // The fixture base is built before these members, so the engine already exists. object must
    // stay declared before host, which is created from it.
    RoutineTest() : object(engine.CreateGameObject("host")), host(object.AddComponent<Host>()) {}

    // "name@frame" for every step, so a test reads when each one ran.
    void Mark(const std::string& name) { marks.push_back(name + "@" + std::to_string(engine.Time().FrameCount())); }

    GameObject& object;
    Host& host;
    std::vector<std::string> marks;
};

TEST_F(RoutineTest, EachYieldKindResumesAtItsPoint) {
    // The coroutine reaches this through the lambda object, so the lambda is kept in a named
    // variable that lives until the frames have been stepped.
    auto routine = [this]() -> Routine {
        Mark("first step");
        co_yield nullptr;
        Mark("next frame");
        co_yield WaitForEndOfFrame{};
        Mark("end of frame");
        co_yield WaitForSeconds{0.25f};
        Mark("after 0.25 s");
        co_yield WaitForNextFrame{};
        Mark("done");
    };
    RoutineHandle handle = host.StartRoutine(routine());
    // StartRoutine runs the routine up to its first yield immediately, before any frame has
    // passed.
    EXPECT_THAT(marks, ElementsAre("first step@0"));
    EXPECT_TRUE(handle.IsRunning());

    for (int i = 0; i < 6; ++i) engine.Step(0.1f);

    // The seconds wait starts at the end of frame 1, so frames 2, 3 and 4 count.
    EXPECT_THAT(marks, ElementsAre("first step@0", "next frame@1", "end of frame@1", "after 0.25 s@4", "done@5"));
    EXPECT_FALSE(handle.IsRunning());
    // The handle still refers to the finished routine. Converting it to bool tells whether a
    // routine was started, not whether it is running.
    EXPECT_TRUE(handle);
}

TEST_F(RoutineTest, ANestedRoutineRunsInPlaceAndItsParentGoesOnWhenItEnds) {
    auto child = [this]() -> Routine {
        Mark("child begins");
        co_yield nullptr;
        Mark("child ends");
    };
    auto parent = [this, child]() -> Routine {
        Mark("parent begins");
        co_yield child();
        Mark("parent goes on");
    };
    host.StartRoutine(parent());
    engine.Step(0.1f);
    // Neither handover costs a frame: the child takes its first step as soon as the parent yields
    // it, and the parent resumes in the frame in which the child ends.
    EXPECT_THAT(marks, ElementsAre("parent begins@0", "child begins@0", "child ends@1", "parent goes on@1"));
}

TEST_F(RoutineTest, ConditionsAndOperationsArePolledEachFrame) {
    class Operation final : public IAsyncOperation {
    public:
        bool IsDone() const override { return done; }
        bool done = false;
    };
    auto operation = std::make_shared<Operation>();
    bool ready = false;
    auto routine = [&]() -> Routine {
        co_yield WaitForCondition{[&] { return ready; }};
        Mark("condition");
        // Converted to a pointer to the interface, the form in which an operation is yielded.
        co_yield std::shared_ptr<IAsyncOperation>(operation);
        Mark("operation");
    };
    host.StartRoutine(routine());
    engine.Step(0.1f);
    ready = true;
    engine.Step(0.1f);
    engine.Step(0.1f);
    operation->done = true;
    engine.Step(0.1f);
    // The condition fails in frame 1 and holds in frame 2. The operation is then not done in frame
    // 3 and done in frame 4.
    EXPECT_THAT(marks, ElementsAre("condition@2", "operation@4"));
}

TEST_F(RoutineTest, StoppedByHandleAndByDeactivationButNotByDisabling) {
    // name is taken by value, so the coroutine keeps its own copy across suspensions. A reference
    // to the temporary argument would dangle after the first one.
    auto ticker = [this](std::string name) -> Routine {
        for (;;) {
            Mark(name);
            co_yield nullptr;
        }
    };
    RoutineHandle a = host.StartRoutine(ticker("a"));
    RoutineHandle b = host.StartRoutine(ticker("b"));
    engine.Step(0.1f);
    a.Stop();
    host.SetEnabled(false);
    engine.Step(0.1f);
    object.SetActive(false);
    EXPECT_FALSE(b.IsRunning());
    // Reactivating the object does not revive b, so the last frame adds no mark. The entry b@2
    // shows that disabling the component alone had left it running.
    object.SetActive(true);
    engine.Step(0.1f);

    EXPECT_THAT(marks, ElementsAre("a@0", "b@0", "a@1", "b@1", "b@2"));
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectEndsAfterThatStep) {
    auto routine = [this]() -> Routine {
        Mark("hiding");
        // Runs inside StartRoutine, while the coroutine is executing. It cannot be ended there, so
        // it goes on to its next yield and is never resumed.
        object.SetActive(false);
        Mark("still in the step");
        co_yield nullptr;
        Mark("never");
    };
    RoutineHandle handle = host.StartRoutine(routine());
    engine.Step(0.1f);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(marks, ElementsAre("hiding@0", "still in the step@0"));
}

TEST_F(RoutineTest, CannotStartOnAnObjectInactiveInTheHierarchy) {
    object.SetActive(false);
    auto routine = [this]() -> Routine {
        Mark("ran");
        co_return;
    };
    RoutineHandle handle = host.StartRoutine(routine());
    // A refused start does not throw: it returns an empty handle, logs an error naming the object,
    // and runs none of the routine.
    EXPECT_FALSE(handle);
    EXPECT_THAT(marks, IsEmpty());
    ASSERT_EQ(log->Count(LogLevel::Error), 1u);
    EXPECT_THAT(log->Entries()[0].Message, ::testing::HasSubstr("'host' is inactive"));
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineAndIsLogged) {
    auto routine = [this]() -> Routine {
        // Puts the failure into a later step, so the exception arises inside the engine's Step and
        // not in StartRoutine.
        co_yield nullptr;
        throw Runtime::InvalidOperationException("routine failed");
    };
    RoutineHandle handle = host.StartRoutine(routine());
    engine.Step(0.1f);
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(log->Count(LogLevel::Exception), 1u);
    EXPECT_THAT(log->Entries()[0].Message, ::testing::HasSubstr("routine failed"));
}

TEST_F(RoutineTest, DestroyingTheComponentStopsItsRoutines) {
    auto ticker = [this]() -> Routine {
        for (;;) {
            Mark("tick");
            co_yield nullptr;
        }
    };
    RoutineHandle handle = host.StartRoutine(ticker());
    engine.Destroy(host);
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_FALSE(handle.IsRunning());
    // Destroy does not stop the routine immediately: it still ticks in frame 1 and is gone by
    // frame 2.
    EXPECT_THAT(marks, ElementsAre("tick@0", "tick@1"));
}

TEST(RoutineByHand, MoveNextStepsOnceAndIgnoresTheYield) {
    std::vector<int> steps;
    auto inner = []() -> Routine { co_yield nullptr; };
    auto routine = [&]() -> Routine {
        steps.push_back(1);
        // Nobody waits the 100 seconds. MoveNext only steps the coroutine, and acting on the
        // yielded value is left to the caller.
        co_yield WaitForSeconds{100.0f};
        steps.push_back(2);
        co_yield inner();
        steps.push_back(3);
    };
    Routine r = routine();
    EXPECT_THAT(steps, IsEmpty());  // lazy until the first step
    EXPECT_TRUE(r.MoveNext());
    EXPECT_EQ(r.Current().GetKind(), RoutineYield::Kind::Seconds);
    EXPECT_FLOAT_EQ(r.Current().Seconds(), 100.0f);
    EXPECT_TRUE(r.MoveNext());
    EXPECT_EQ(r.Current().GetKind(), RoutineYield::Kind::Nested);
    // This step records 3 and reaches the end, so it returns false. The call after it finds the
    // routine done and must run nothing again.
    EXPECT_FALSE(r.MoveNext());
    EXPECT_FALSE(r.MoveNext());
    EXPECT_THAT(steps, ElementsAre(1, 2, 3));
    EXPECT_TRUE(r.IsDone());
}

TEST(RoutineByHand, AnErrorLeavesMoveNext) {
    auto routine = []() -> Routine {
        throw Runtime::FormatException("bad step");
        // Never reached, but its presence makes the lambda a coroutine, so the exception comes out
        // of MoveNext and not out of the call that creates the routine.
        co_return;
    };
    Routine r = routine();
    EXPECT_THROW(r.MoveNext(), Runtime::FormatException);
    // The error has ended the routine, so a further step reports false and does not throw again.
    EXPECT_FALSE(r.MoveNext());
}

}  // namespace
}  // namespace Platform::Engine
