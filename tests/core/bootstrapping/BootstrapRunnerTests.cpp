/*
 * Drives a runner through whole start-ups on a stepped engine clock and checks when it retries,
 * times out, resets and reports. A test sets the runner's entry, a scripted step whose body
 * throws, waits or binds values, calls Initialize and then steps the engine; no real time passes.
 * The first run begins inside Initialize, so an entry that never waits has succeeded or failed
 * before the first frame. The fixture's event handlers gather start times, retries and
 * completions, which the tests compare with the logged lines and the crash reporter's contents.
 */
#include "core/bootstrapping/BootstrapRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BootstrappingTestSupport.h"
#include "core/ticks/TickProvider.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Waits.h"

namespace Halvex::Bootstrapping::Testing {
namespace {

using Platform::Runtime::TimeSpan;
using Platform::Tasks::CancellationToken;
using Platform::Tasks::Task;
using Platform::Tasks::TaskCompletionSource;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr TimeSpan Seconds(int seconds) {
    return TimeSpan(0, 0, seconds);
}

// Subscribes to the runner's events in its constructor, because the first run starts inside
// Initialize and a later subscriber would miss that start.
class RunnerTest : public ::testing::Test {
protected:
    RunnerTest() {
        starts = runner.OnStartRunning().Add([this] { startTimes.push_back(Now()); });
        retries = runner.OnRetry().Add([this] {
            ++retryEvents;
            // The count is read inside the event, which is how the tests see whether OnRetry fires
            // before or after the count goes up.
            retryCountAtRetry.push_back(runner.RetryCount()->Value());
        });
        completions = runner.OnCompleted().Add([this](float seconds, int retryCount) {
            completedSeconds.push_back(seconds);
            completedRetryCount.push_back(retryCount);
        });
    }

    // Engine time moves only when a test steps it. With steps of 1 s the start times lie whole
    // seconds apart, so their differences can be compared exactly.
    float Now() const { return fixture.engine.Time().ScaledTimeSinceStart(); }
    bool Bootstrapped() const { return runner.IsBootstrapped()->Value(); }
    int TimedOutCount() const { return fixture.CountInfo("Bootstrapping timed out"); }

    // Steps until the runner reports start-up done or `frames` have passed.
    void StepUntilBootstrapped(int frames, float delta) {
        // The state is checked before each step, so a run that finished inside Initialize uses no
        // frames.
        for (int i = 0; i < frames && !Bootstrapped(); ++i) fixture.engine.Step(delta);
    }

    // Members are built in this order and destroyed in reverse, so the engine inside the fixture
    // is there before the runner and outlives it.
    EngineFixture fixture;
    TestRunner runner;
    std::vector<float> startTimes;
    int retryEvents = 0;
    std::vector<int> retryCountAtRetry;
    std::vector<float> completedSeconds;
    std::vector<int> completedRetryCount;
    // Declared last and so destroyed first, ahead of the runner and of the vectors the handlers
    // write to.
    Platform::Reactive::DisposablePtr starts, retries, completions;
};

// The wait before retry n is 4 + n seconds, so four failures give 5, 6, 7 and 8 s, 26 s in total
// and well within the 100 steps allowed. Two of the failures end as warnings and the other two as
// crash reports, while each of the four writes its own "Retry bootstrap" line.
TEST_F(RunnerTest, FailuresRetryAfterGrowingDelaysAndEscalateToTheCrashReporter) {
    int failuresLeft = 4;
    auto entry = std::make_shared<ScriptedStep>([&](ScriptedStep&, CancellationToken) -> Task<void> {
        // The counter is tested before it drops: 4, 3, 2 and 1 throw and 0 completes, which makes
        // five starts.
        if (failuresLeft-- > 0) throw std::runtime_error("server unreachable");
        co_return;
    });
    runner.entry = entry;

    runner.Initialize(Seconds(30));
    // The entry throws without waiting, so the first run is already over when Initialize returns
    // and the runner is between runs.
    EXPECT_FALSE(runner.IsBootstrapping());
    StepUntilBootstrapped(100, 1.0f);

    ASSERT_TRUE(Bootstrapped());
    ASSERT_EQ(startTimes.size(), 5u);
    std::vector<float> waits;
    // Five starts give four gaps, each being the wait between one failed run and the next, since
    // the runs themselves take no time.
    for (std::size_t i = 1; i < startTimes.size(); ++i) waits.push_back(startTimes[i] - startTimes[i - 1]);
    EXPECT_THAT(waits, ElementsAre(5.0f, 6.0f, 7.0f, 8.0f));

    EXPECT_THAT(fixture.Warnings(),
                ElementsAre("Bootstrapping failed: server unreachable", "Bootstrapping failed: server unreachable"));
    EXPECT_THAT(fixture.CrashReporter().LogLines(),
                ElementsAre("Retry bootstrap 1", "Retry bootstrap 2", "Retry bootstrap 3", "Retry bootstrap 4"));
    EXPECT_EQ(fixture.CrashReporter().Reports().size(), 2u);
    EXPECT_EQ(fixture.CountInfo("Initialization failed. Retrying in 00:00:05. Retry Attempt number 1"), 1);
    EXPECT_EQ(fixture.CountInfo("Initialization failed. Retrying in 00:00:08. Retry Attempt number 4"), 1);
    // OnRetry comes before the count moves.
    EXPECT_THAT(retryCountAtRetry, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(runner.RetryCount()->Value(), 4);
    EXPECT_THAT(completedRetryCount, ElementsAre(4));
    EXPECT_THAT(completedSeconds, ElementsAre(0.0f));  // the last run only, which did not wait
    EXPECT_FALSE(runner.IsBootstrapping());
}

TEST_F(RunnerTest, TheDelayStopsGrowingAtTenSeconds) {
    runner.entry = std::make_shared<ScriptedStep>([](ScriptedStep&, CancellationToken) -> Task<void> {
        throw std::runtime_error("down");
        // Never reached, but its presence makes the lambda a coroutine, so the exception is stored
        // in the returned task instead of escaping from the call.
        co_return;
    });
    runner.Initialize(Seconds(30));
    // One step for each second of the seven expected waits, 55 in all. With the start inside
    // Initialize that makes eight starts, and the last two gaps are the sixth and seventh waits.
    // Growth without a limit would make the seventh wait 11 s.
    fixture.Steps(5 + 6 + 7 + 8 + 9 + 10 + 10, 1.0f);

    ASSERT_EQ(startTimes.size(), 8u);
    EXPECT_FLOAT_EQ(startTimes[7] - startTimes[6], 10.0f);
    EXPECT_FLOAT_EQ(startTimes[6] - startTimes[5], 10.0f);
    EXPECT_EQ(fixture.CountInfo("Initialization failed. Retrying in 00:00:10. Retry Attempt number 7"), 1);
}

TEST_F(RunnerTest, ANeverTimeoutEntryIsNotTimedOutUntilItTurnsFalse) {
    TaskCompletionSource<> release;
    auto entry = std::make_shared<ScriptedStep>(
        [&](ScriptedStep&, CancellationToken) -> Task<void> { co_await release.Task(); });
    entry->SetCanNeverTimeout(true);
    runner.entry = entry;

    runner.Initialize(Seconds(3));
    // 200 s is far beyond the 3 s timeout, so only the entry's flag can be holding the timeout
    // back.
    fixture.Steps(200, 1.0f);
    EXPECT_EQ(TimedOutCount(), 0);
    EXPECT_TRUE(runner.IsBootstrapping());

    // The block is asked in the next frame's update; the timeout counts from
    // the frame after that.
    entry->SetCanNeverTimeout(false);
    // The first of these frames sees the flag cleared and the next two count 2 s of the 3, so the
    // timeout falls in the fourth frame.
    fixture.Steps(3, 1.0f);
    EXPECT_EQ(TimedOutCount(), 0);
    fixture.Steps(1, 1.0f);
    EXPECT_EQ(TimedOutCount(), 1);
    EXPECT_EQ(retryEvents, 1);
    EXPECT_THAT(fixture.CrashReporter().LogLines(), IsEmpty());  // a timeout writes no "Retry bootstrap"
    EXPECT_FALSE(runner.IsBootstrapping());
    EXPECT_EQ(runner.RetryCount()->Value(), 1);
}

TEST_F(RunnerTest, ARunThatCompletesBeforeTheTimeoutIsNotTimedOut) {
    TaskCompletionSource<> release;
    runner.entry = std::make_shared<ScriptedStep>(
        [&](ScriptedStep&, CancellationToken) -> Task<void> { co_await release.Task(); });

    runner.Initialize(Seconds(5));
    fixture.Steps(4, 1.0f);  // the watch's poll frame, then 3 s of the 5
    EXPECT_EQ(TimedOutCount(), 0);
    // Setting the result resumes the entry within this call, so the run completes with no further
    // frame.
    release.SetResult();
    ASSERT_TRUE(Bootstrapped());
    // These 20 s take the clock well past the 5 s limit, which would show a timeout watch that
    // outlived its completed run.
    fixture.Steps(20, 1.0f);
    EXPECT_EQ(TimedOutCount(), 0);
    EXPECT_EQ(retryEvents, 0);
    // The duration runs from the start of the run and includes the poll frame, hence 4 s where the
    // timeout had counted only 3.
    EXPECT_THAT(completedSeconds, ElementsAre(4.0f));

    // A later start-up gets a full timeout of its own.
    TaskCompletionSource<> never;
    runner.entry =
        std::make_shared<ScriptedStep>([&](ScriptedStep&, CancellationToken) -> Task<void> { co_await never.Task(); });
    runner.Reset();
    runner.Initialize(Seconds(5));
    // One poll frame and 4 s of the new 5, so nothing is carried over from the first run; the
    // sixth frame reaches the limit.
    fixture.Steps(5, 1.0f);
    EXPECT_EQ(TimedOutCount(), 0);
    fixture.Steps(1, 1.0f);
    EXPECT_EQ(TimedOutCount(), 1);
}

TEST_F(RunnerTest, ATimedOutEntryThatThrowsItsCancellationCausesOneRetry) {
    int runs = 0;
    auto entry = std::make_shared<ScriptedStep>([&](ScriptedStep&, CancellationToken token) -> Task<void> {
        ++runs;
        // The delay takes the run's token, so the timeout's cancellation makes it throw. The run
        // then ends twice over, once by timeout and once by exception, and only the timeout may
        // count as a retry.
        co_await Platform::Tasks::Delay(1000.0f, token);
    });
    runner.entry = entry;

    runner.Initialize(Seconds(2));
    fixture.Steps(3, 1.0f);
    EXPECT_EQ(TimedOutCount(), 1);
    EXPECT_EQ(retryEvents, 1);
    EXPECT_EQ(runner.RetryCount()->Value(), 1);
    // A cancellation handled as an ordinary failure would leave a "Bootstrapping failed" warning
    // and a "Retry bootstrap" line here.
    EXPECT_THAT(fixture.Warnings(), IsEmpty());
    EXPECT_THAT(fixture.CrashReporter().LogLines(), IsEmpty());

    // The retry's wait of 5 s passes with no second retry; then the next run
    // starts.
    fixture.Steps(5, 1.0f);
    EXPECT_EQ(retryEvents, 1);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(fixture.log->Count(Platform::Engine::LogLevel::Exception), 0u);
}

TEST_F(RunnerTest, RepeatedTimeoutsLogAnErrorOnceTwoRetriesWereMade) {
    TaskCompletionSource<> never;
    runner.entry =
        std::make_shared<ScriptedStep>([&](ScriptedStep&, CancellationToken) -> Task<void> { co_await never.Task(); });
    runner.Initialize(Seconds(1));
    // Timeouts after each run's 1 s (plus the poll frame), retries after 5 and 6 s.
    fixture.Steps(2 + 5 + 2 + 6 + 2, 1.0f);

    EXPECT_EQ(TimedOutCount(), 3);
    EXPECT_THAT(fixture.Exceptions(), ElementsAre(HasSubstr("Bootstrapping timed out after retrying")));
    EXPECT_THAT(retryCountAtRetry, ElementsAre(0, 1, 2));
}

TEST_F(RunnerTest, ResetAfterSuccessDisposesWhatWasInitializedAndStopsTicking) {
    auto tickable = std::make_shared<CountingTickable>();
    auto journal = std::make_shared<std::vector<std::string>>();
    runner.entry = std::make_shared<ScriptedStep>([&](ScriptedStep& self, CancellationToken) -> Task<void> {
        self.Bind<Ticks::ITickable>(tickable);
        self.Bind<IService>(std::make_shared<Service>(journal, "service"));
        co_return;
    });

    runner.Initialize(Seconds(30));
    ASSERT_TRUE(Bootstrapped());
    EXPECT_THAT(*journal, ElementsAre("Initialize service"));
    fixture.Steps(3, 0.5f);
    // Ticks come once per frame whatever its length: three frames of 0.5 s give three ticks, not
    // one and a half.
    EXPECT_EQ(tickable->ticks, 3);

    runner.Reset();
    EXPECT_FALSE(Bootstrapped());
    EXPECT_EQ(runner.RetryCount()->Value(), 0);
    EXPECT_THAT(*journal, ElementsAre("Initialize service", "Dispose service"));
    EXPECT_EQ(tickable->disposeCount, 1);
    fixture.Steps(3, 0.5f);
    // The test holds its own pointer to the tickable, so the count can still be read after the
    // reset and shows that the later frames no longer reach it.
    EXPECT_EQ(tickable->ticks, 3);
}

TEST_F(RunnerTest, AFailingInitializationDisposesTheRunAndRetries) {
    auto journal = std::make_shared<std::vector<std::string>>();
    int runs = 0;
    // Throws from Initialize on request. It writes nothing to the journal, so the entries there
    // come only from the services bound before and after it.
    class FailingOnce : public IService, public IInitializable {
    public:
        explicit FailingOnce(bool fail) : fail(fail) {}
        std::string Name() const override { return "failing"; }
        void Initialize() override {
            if (fail) throw std::runtime_error("initialize failed");
        }
        bool fail;
    };
    runner.entry = std::make_shared<ScriptedStep>([&](ScriptedStep& self, CancellationToken) -> Task<void> {
        ++runs;
        self.Bind<IService>(std::make_shared<Service>(journal, "run" + std::to_string(runs)), "first");
        // Only the first run's instance throws. The service bound after it must then be neither
        // initialized nor disposed, which is why the journal holds nothing but the two "run1"
        // lines.
        self.Bind<IService>(std::make_shared<FailingOnce>(runs == 1), "second");
        self.Bind<IService>(std::make_shared<Service>(journal, "never" + std::to_string(runs)), "third");
        co_return;
    });

    runner.Initialize(Seconds(30));
    EXPECT_FALSE(Bootstrapped());
    EXPECT_THAT(*journal, ElementsAre("Initialize run1", "Dispose run1"));
    EXPECT_THAT(fixture.Warnings(), ElementsAre("Bootstrapping failed: initialize failed"));
    StepUntilBootstrapped(10, 1.0f);
    EXPECT_TRUE(Bootstrapped());
    EXPECT_EQ(runs, 2);
}

TEST_F(RunnerTest, ADuplicateAssetStopsInitializeBeforeAnyRun) {
    runner.ReactiveAssets() = {MakeAsset<IntAsset>("Same"), MakeAsset<IntAsset>("Same")};
    runner.entry = std::make_shared<ScriptedStep>();
    // A duplicate is a mistake in the set-up, so it reaches the caller as an exception and is not
    // retried like a failed run.
    EXPECT_THROW(runner.Initialize(Seconds(30)), Platform::Runtime::ArgumentException);
    EXPECT_THAT(startTimes, IsEmpty());
}

TEST_F(RunnerTest, AssetsAreFoundByIdAndClassAndResetForEveryRun) {
    auto score = MakeAsset<IntAsset>("Score");
    score->UseDefaultValue = true;
    score->DefaultValue = 3;
    auto flag = MakeAsset<BoolAsset>("Score");
    // Two assets may share an Id if their classes differ. A lookup by their common base matches
    // both and returns the one listed first, here the flag, so the order of this list matters.
    runner.ReactiveAssets() = {flag, score};
    EXPECT_EQ(runner.GetReactiveAsset<IntAsset>("Score"), score);
    EXPECT_EQ(runner.GetReactiveAsset<ReactiveAssets::ReadOnlyReactiveAsset<>>("Score"), flag);
    EXPECT_EQ(runner.GetReactiveAsset<IntAsset>("Other"), nullptr);

    runner.entry = std::make_shared<ScriptedStep>([](ScriptedStep& self, CancellationToken) -> Task<void> {
        // The score's default of 3 is bound before the entry runs, so Get finds it. The bool bound
        // under the same Id is then published through the flag asset.
        self.Bind<bool>(self.Get<int>("Score") == 3, "Score");
        co_return;
    });
    runner.Initialize(Seconds(30));
    ASSERT_TRUE(Bootstrapped());
    EXPECT_TRUE(flag->Value());
    flag->SetValue(false);
    // Initialize is called again without a Reset and still runs the entry afresh, which overwrites
    // the false set by hand.
    runner.Initialize(Seconds(30));
    EXPECT_TRUE(flag->Value());
}

TEST_F(RunnerTest, ARunWhoseEntryCanNeverEndIsTimedOut) {
    // The source the entry waits for goes away uncompleted: the entry's run
    // is abandoned, never resumed, and only the timeout ends it.
    auto pending = std::make_unique<TaskCompletionSource<>>();
    runner.entry = std::make_shared<ScriptedStep>([&](ScriptedStep&, CancellationToken) -> Task<void> {
        Task<void> wait = pending->Task();
        co_await wait;
    });
    runner.Initialize(Seconds(2));
    pending.reset();
    // These frames stop at the timeout. The retry 5 s later would call the entry again, and it
    // would dereference the pointer emptied above.
    fixture.Steps(3, 1.0f);

    EXPECT_EQ(TimedOutCount(), 1);
    EXPECT_EQ(retryEvents, 1);
    EXPECT_FALSE(Bootstrapped());
}

TEST_F(RunnerTest, TheAssetListIsAuthoredAsReferences) {
    Platform::Assets::AssetDatabase database;
    database.Kinds().Register<IntAsset>("IntAsset");
    database.Kinds().Register<TestRunner>("TestRunner");
    database.LoadFromString("reactive/Lives",
                            R"({"kind": "IntAsset", "Id": "Lives", "DefaultValue": 3, "UseDefaultValue": true})");
    database.LoadFromString("Runner", R"({"kind": "TestRunner", "reactiveAssets": [{"ref": "reactive/Lives"}]})");

    auto authored = database.Get<TestRunner>("Runner");
    ASSERT_EQ(authored->ReactiveAssets().size(), 1u);
    // Compares pointers: the reference gives the runner the database's own object, not a copy, so
    // a value set through one is seen through the other.
    EXPECT_EQ(authored->GetReactiveAsset<IntAsset>("Lives"), database.Get<IntAsset>("reactive/Lives"));
    EXPECT_THROW(database.LoadFromString("Broken", R"({"kind": "TestRunner", "reactiveAssets": [null]})"),
                 Platform::Assets::AssetLoadException);
}

}  // namespace
}  // namespace Halvex::Bootstrapping::Testing
