/*
 * Runs onboarding flows against a stepped fake engine, then the records, save controller and
 * analytics built on top of them. A flow waits one frame after Initialize, signals its start, and
 * runs its steps from the saved index, moving the index on as each step's task finishes. The save
 * controller copies the index and completion into shared records, and the analytics controller
 * turns a completion into an event. Both observe the flows, so the tests initialise them before
 * the flows start. Most tests hold steps open with task sources and read a journal to see what
 * ran.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/PackedSerialization.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Waits.h"
#include "scenes_ui/onboarding/OnboardingFlowAnalyticsController.h"
#include "scenes_ui/onboarding/OnboardingFlowController.h"
#include "scenes_ui/onboarding/OnboardingFlowSaveData.h"
#include "scenes_ui/onboarding/OnboardingFlowSaveDataController.h"
#include "services/analytics/AnalyticsServiceReactiveAsset.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Halvex::Onboarding::OnboardingFlowAnalyticsController;
using Halvex::Onboarding::OnboardingFlowController;
using Halvex::Onboarding::OnboardingFlowSaveData;
using Halvex::Onboarding::OnboardingFlowSaveDataController;
using Halvex::Onboarding::OnboardingFlowSaveDataDictionary;
using Platform::Engine::LogLevel;
using Platform::Tasks::CancellationToken;
using Platform::Tasks::Task;
using Platform::Tasks::TaskCompletionSource;
using Step = OnboardingFlowController::Step;

// Steps that finish when the test says so, and a journal of what ran.
// A flow's saved state as a test gives it.
struct SavedFlow {
    int stepIndex = 0;
    bool isCompleted = false;
};

// The journal collects the start signal and the steps in one list, so a test can check their
// relative order as well as whether they happened.
struct FlowFixture : Platform::Engine::Testing::EngineFixture, testing::Test {
    std::vector<TaskCompletionSource<void>> gates;
    std::vector<std::string> journal;

    // Step i waits on gates[i], which assumes the gates are empty at the call; a second gated flow
    // in the same test would share the first one's gates.
    std::vector<Step> GatedSteps(int count) {
        std::vector<Step> steps;
        for (int i = 0; i < count; ++i) {
            gates.emplace_back();
            // Captures the index rather than a reference to the gate, because the vector may move
            // its elements as more gates are added.
            steps.push_back([this, i](CancellationToken) {
                journal.push_back("step " + std::to_string(i));
                return gates[static_cast<std::size_t>(i)].Task();
            });
        }
        return steps;
    }

    // Subscribes before handing the flow back, so a start signal cannot be missed. Without a
    // predicate the flow gets an empty function, meaning no automatic completion.
    std::shared_ptr<OnboardingFlowController> MakeFlow(SavedFlow saved, int stepCount,
                                                       std::function<bool()> isAutoCompleted = {}) {
        auto flow = std::make_shared<OnboardingFlowController>("tutorial", saved.stepIndex, saved.isCompleted,
                                                               std::move(isAutoCompleted), GatedSteps(stepCount));
        flow->OnStarted()->Subscribe([this] { journal.push_back("started"); });
        return flow;
    }

    void Frame() { engine.Step(1.0f / 60); }
};

TEST_F(FlowFixture, RunsItsStepsInOrderAfterOneFrameAndCompletes) {
    auto flow = MakeFlow({}, 2);
    flow->Initialize();
    // Initialize only schedules the run; neither the start signal nor a step may come before the
    // next frame.
    EXPECT_TRUE(journal.empty());
    Frame();
    EXPECT_THAT(journal, testing::ElementsAre("started", "step 0"));
    // The flow continues inside SetResult, so the new index and the second step are visible
    // without another frame.
    gates[0].SetResult();
    EXPECT_EQ(flow->CurrentStepIndex()->Value(), 1);
    EXPECT_THAT(journal, testing::ElementsAre("started", "step 0", "step 1"));
    EXPECT_FALSE(flow->IsCompleted()->Value());
    gates[1].SetResult();
    // After the last step the index equals the number of steps, one past the last valid one.
    EXPECT_EQ(flow->CurrentStepIndex()->Value(), 2);
    EXPECT_TRUE(flow->IsCompleted()->Value());
}

// Step 0 was finished in an earlier session and must not be replayed, though the start signal
// still comes.
TEST_F(FlowFixture, ResumesAtItsSavedStep) {
    auto flow = MakeFlow({.stepIndex = 1}, 3);
    flow->Initialize();
    Frame();
    EXPECT_THAT(journal, testing::ElementsAre("started", "step 1"));
}

// Steps two frames, one more than a flow needs to start, and expects no start signal either.
TEST_F(FlowFixture, ACompletedFlowRunsNothing) {
    auto flow = MakeFlow({.isCompleted = true}, 2);
    flow->Initialize();
    Frame();
    Frame();
    EXPECT_TRUE(journal.empty());
}

// The predicate is asked once, and its answer takes effect within Initialize, without the usual
// frame. The saved index stays at 1: completing this way does not pretend the remaining steps were
// done.
TEST_F(FlowFixture, AnAutoCompletedFlowCompletesWithoutStartingOrMoving) {
    int asked = 0;
    auto flow = MakeFlow({.stepIndex = 1}, 2, [&asked] {
        ++asked;
        return true;
    });
    flow->Initialize();
    EXPECT_TRUE(flow->IsCompleted()->Value());
    EXPECT_EQ(flow->CurrentStepIndex()->Value(), 1);
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(asked, 1);
}

// An index of 2 with two steps and no completion flag is a flow whose steps are done but whose
// completion was not saved. It still waits its frame and signals the start, then completes with no
// step to run.
TEST_F(FlowFixture, AFlowSavedPastItsLastStepStartsAndCompletesAtOnce) {
    auto flow = MakeFlow({.stepIndex = 2}, 2);
    flow->Initialize();
    EXPECT_FALSE(flow->IsCompleted()->Value());
    Frame();
    EXPECT_THAT(journal, testing::ElementsAre("started"));
    EXPECT_TRUE(flow->IsCompleted()->Value());
}

TEST_F(FlowFixture, DisposeCancelsQuietlyAndTheUnfinishedStepRunsAgainAtTheNextStart) {
    int runs = 0;
    std::vector<Step> steps{[&runs](CancellationToken token) {
        ++runs;
        // The condition never holds, so only the token passed by the flow can end this wait.
        return Platform::Tasks::WaitUntil([] { return false; }, Platform::Engine::FramePhase::Update, token);
    }};
    auto flow = std::make_shared<OnboardingFlowController>("tutorial", 0, false, nullptr, std::move(steps));
    flow->Initialize();
    Frame();
    // Cancels the step in progress. That must count neither as finishing it, which would move the
    // index to 1, nor as an error worth logging.
    flow->Dispose();
    Frame();
    EXPECT_EQ(flow->CurrentStepIndex()->Value(), 0);
    EXPECT_FALSE(flow->IsCompleted()->Value());
    EXPECT_EQ(log->Count(LogLevel::Exception), 0u);

    // A disposed flow can be initialised again, and because the index stayed at 0 the same step
    // runs a second time.
    flow->Initialize();
    Frame();
    EXPECT_EQ(runs, 2);
}

// A step's exception ends the run and appears once in the engine log. The index stays on the
// failed step and the flow is not completed, so a later start would retry it.
TEST_F(FlowFixture, AFailingStepIsReportedAndKeepsItsIndex) {
    auto flow = MakeFlow({}, 2);
    flow->Initialize();
    Frame();
    gates[0].SetException(std::make_exception_ptr(Platform::Runtime::InvalidOperationException("broken step")));
    EXPECT_EQ(flow->CurrentStepIndex()->Value(), 0);
    EXPECT_FALSE(flow->IsCompleted()->Value());
    ASSERT_EQ(log->Count(LogLevel::Exception), 1u);
    EXPECT_THAT(log->Messages(LogLevel::Exception)[0], testing::HasSubstr("broken step"));
}

// The start signal still goes out because the index is used only afterwards. Then the run fails
// with one logged exception, and neither step is entered.
TEST_F(FlowFixture, ANegativeSavedIndexFailsTheRunInsteadOfPickingAStep) {
    auto flow = MakeFlow({.stepIndex = -1}, 2);
    flow->Initialize();
    Frame();
    EXPECT_THAT(journal, testing::ElementsAre("started"));
    EXPECT_EQ(log->Count(LogLevel::Exception), 1u);
}

// --- The saved record ---

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> bytes;
    for (int value : values) bytes.push_back(static_cast<uint8_t>(value));
    return bytes;
}

// Pins the exact bytes, because records already saved must stay readable; a change in member order
// or width would show up here.
TEST(OnboardingFlowSaveDataFormat, WritesTheDocumentedBytes) {
    OnboardingFlowSaveData record;
    EXPECT_EQ(Platform::Serialization::ToPackedBytes(record),
              Bytes({0x03, 0x04, 0x01, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00}));

    record.IsCompleted = true;
    record.CurrentStepIndex = 5;
    const std::vector<uint8_t> completed = Platform::Serialization::ToPackedBytes(record);
    ASSERT_EQ(completed.size(), 13u);
    // The tail holds the flag and then the step index, low byte first, so 5 is written as 05 00 00
    // 00.
    EXPECT_EQ(std::vector<uint8_t>(completed.end() - 5, completed.end()), Bytes({0x01, 0x05, 0x00, 0x00, 0x00}));

    // A null record is a single byte, which keeps it distinct from a record with default values.
    EXPECT_EQ(Platform::Serialization::ToPackedBytes(std::shared_ptr<OnboardingFlowSaveData>()), Bytes({0xFF}));
}

// Records must load across versions in both directions: a shorter one leaves the members it lacks
// alone, and a longer one has its extra member skipped.
TEST(OnboardingFlowSaveDataFormat, ReadsOlderAndNewerWriters) {
    // Two members: Id null, IsCompleted true; the step index keeps its value.
    auto older = Platform::Serialization::FromPackedBytes<OnboardingFlowSaveData>(
        Bytes({0x02, 0x04, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
    EXPECT_FALSE(older.Id.has_value());
    EXPECT_TRUE(older.IsCompleted);
    EXPECT_EQ(older.CurrentStepIndex, 0);

    // Four members: the fourth (two bytes) is skipped.
    auto newer = Platform::Serialization::FromPackedBytes<OnboardingFlowSaveData>(
        Bytes({0x04, 0x04, 0x01, 0x04, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x07, 0x00, 0x00, 0x00, 0xAA, 0xBB}));
    EXPECT_FALSE(newer.IsCompleted);
    EXPECT_EQ(newer.CurrentStepIndex, 7);

    auto missing = Platform::Serialization::FromPackedBytes<std::shared_ptr<OnboardingFlowSaveData>>(Bytes({0xFF}));
    EXPECT_EQ(missing, nullptr);

    // Reading into an existing record leaves what the bytes do not hold.
    OnboardingFlowSaveData existing;
    existing.CurrentStepIndex = 4;
    Platform::Serialization::ReadPackedBytes(Bytes({0x02, 0x04, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}), existing);
    EXPECT_TRUE(existing.IsCompleted);
    EXPECT_EQ(existing.CurrentStepIndex, 4);
}

TEST(OnboardingFlowSaveDataFormat, ADictionaryRoundTrips) {
    OnboardingFlowSaveDataDictionary saves;
    saves["intro"] = std::make_shared<OnboardingFlowSaveData>();
    saves["intro"]->CurrentStepIndex = 3;
    saves["shop"] = std::make_shared<OnboardingFlowSaveData>();
    saves["shop"]->IsCompleted = true;
    auto read = Platform::Serialization::FromPackedBytes<OnboardingFlowSaveDataDictionary>(
        Platform::Serialization::ToPackedBytes(saves));
    // Stops the test on a wrong count, before the lookups below dereference entries that might not
    // be there.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read["intro"]->CurrentStepIndex, 3);
    EXPECT_TRUE(read["shop"]->IsCompleted);
}

// --- Save controller ---

TEST_F(FlowFixture, TheSaveControllerMirrorsEveryFlowAndSignalsOnceInitialized) {
    auto saves = std::make_shared<OnboardingFlowSaveDataDictionary>();
    auto existing = std::make_shared<OnboardingFlowSaveData>();
    existing->Id = "kept";
    (*saves)["tutorial"] = existing;
    (*saves)["broken"] = nullptr;
    auto flow = MakeFlow({.stepIndex = 1}, 2);
    auto other = std::make_shared<OnboardingFlowController>("broken", 0, true, nullptr, std::vector<Step>{});
    auto fresh = std::make_shared<OnboardingFlowController>("fresh", 0, false, nullptr, std::vector<Step>{});
    OnboardingFlowSaveDataController controller(saves, {flow, other, fresh});
    int signals = 0;
    controller.OnSaveDataChangedAsObservable()->Subscribe([&signals] { ++signals; });

    controller.Initialize();
    EXPECT_EQ(signals, 1);
    // The existing record is updated in place, so others holding it see the change. The flow's
    // index of 1 replaces the stored 0, while the Id, which the flow does not supply, is kept.
    EXPECT_EQ((*saves)["tutorial"], existing);
    EXPECT_EQ(existing->CurrentStepIndex, 1);
    EXPECT_EQ(existing->Id, "kept");
    ASSERT_NE((*saves)["broken"], nullptr);
    EXPECT_TRUE((*saves)["broken"]->IsCompleted);
    ASSERT_NE((*saves)["fresh"], nullptr);
    EXPECT_FALSE((*saves)["fresh"]->Id.has_value());

    flow->Initialize();
    Frame();
    // The flow resumed at step 1, so this is the gate it is waiting on; gate 0 is never used.
    gates[1].SetResult();
    EXPECT_EQ(existing->CurrentStepIndex, 2);
    EXPECT_TRUE(existing->IsCompleted);
    EXPECT_EQ(signals, 3);  // the step index and the completion

    // From here on the flows may still change but the records must not. The flow without steps
    // completes after one frame, while its record keeps false and the signal count stays at 3.
    controller.Dispose();
    fresh->Initialize();
    Frame();
    EXPECT_TRUE(fresh->IsCompleted()->Value());
    EXPECT_FALSE((*saves)["fresh"]->IsCompleted);
    EXPECT_EQ(signals, 3);
}

// --- Analytics ---

class RecordingAnalytics final : public Halvex::Analytics::IAnalyticsService {
public:
    std::vector<std::string> events;
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    void LogEvent(std::string_view, std::string_view, std::string_view) override { events.emplace_back("?"); }
    void LogEvent(std::string_view, std::string_view, std::int32_t) override { events.emplace_back("?"); }
    void LogEvent(std::string_view, std::string_view, std::int64_t) override { events.emplace_back("?"); }
    void LogEvent(std::string_view, std::string_view, double) override { events.emplace_back("?"); }
    void LogEvent(std::string_view, const Halvex::Analytics::AnalyticsParameters&) override {
        events.emplace_back("?");
    }
    Platform::Reactive::DisposablePtr LogChangeEvents(std::string_view, std::string_view,
                                                      Platform::Reactive::ObservablePtr<std::int32_t>) override {
        // Hands back an empty subscription rather than null, so a caller can dispose of it as
        // usual.
        return Platform::Reactive::Disposable::Empty();
    }
    void SetEnabled(std::string_view) override {}
    void LogAdRevenuePaid(std::string_view, std::string_view, std::string_view, double,
                          const Halvex::Analytics::AnalyticsParameters*) override {}
    void LogRateAppEvent(bool) override {}
};

// Supplies the service through its asset, the way the controller receives it. The recorder is
// declared first because the asset's initialiser stores it.
struct AnalyticsFixture : FlowFixture {
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<Halvex::Analytics::AnalyticsServiceReactiveAsset> asset = [this] {
        auto created = std::make_shared<Halvex::Analytics::AnalyticsServiceReactiveAsset>();
        created->ResetValue();
        created->SetValue(analytics);
        return created;
    }();
};

// Only a flow that completes by running its steps is reported. One was already complete and one
// completes through its predicate; both have numeric ids, so a missing id cannot explain their
// silence. The reported name uses the number 3 from the map, not the flow's own name.
TEST_F(AnalyticsFixture, ReportsAFlowThatRunsToItsEndByItsNumericId) {
    auto flow = MakeFlow({}, 1);
    auto done = std::make_shared<OnboardingFlowController>("done", 0, true, nullptr, std::vector<Step>{});
    auto automatic = std::make_shared<OnboardingFlowController>(
        "auto", 0, false, [] { return true; }, std::vector<Step>{});
    OnboardingFlowAnalyticsController controller(asset, {flow, done, automatic},
                                                 {{"tutorial", 3}, {"done", 4}, {"auto", 5}});
    controller.Initialize();
    flow->Initialize();
    done->Initialize();
    automatic->Initialize();
    Frame();
    // One step is still open here, so this also shows that starting a flow sends no event.
    EXPECT_TRUE(analytics->events.empty());
    gates[0].SetResult();
    EXPECT_THAT(analytics->events, testing::ElementsAre("onboarding_3_completed"));
}

// The missing id is discovered when the flow signals its start. The exception ends that run before
// step 0, so the mistake shows at once instead of at completion, and it is logged once.
TEST_F(AnalyticsFixture, AFlowWithoutANumericIdEndsBeforeItsFirstStep) {
    auto flow = MakeFlow({}, 1);
    OnboardingFlowAnalyticsController controller(asset, {flow}, {});
    controller.Initialize();
    flow->Initialize();
    Frame();
    EXPECT_THAT(journal, testing::ElementsAre("started"));
    EXPECT_EQ(log->Count(LogLevel::Exception), 1u);
}

TEST_F(AnalyticsFixture, DisposeStopsReporting) {
    auto flow = MakeFlow({}, 1);
    OnboardingFlowAnalyticsController controller(asset, {flow}, {{"tutorial", 1}});
    controller.Initialize();
    flow->Initialize();
    Frame();
    // Disposed while the step is still waiting. The flow itself carries on and finishes below, but
    // its completion no longer reaches the analytics service.
    controller.Dispose();
    gates[0].SetResult();
    EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
