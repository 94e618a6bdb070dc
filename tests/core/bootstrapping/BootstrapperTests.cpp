/*
 * Checks single bootstrapping steps without a runner: how they run, nest, complete, fail, bind
 * values and load from authored data. A test gives a step a body, runs it against a container and
 * steps the engine only when the body waits for time. Parents start sub-steps through their own
 * Run, while the separate nested list decides which steps are asked about timeouts and reset. The
 * remaining tests follow bound values into reactive assets and read a step from JSON.
 */
#include "core/bootstrapping/Bootstrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BootstrappingTestSupport.h"
#include "core/bootstrapping/BootstrapperAsset.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Waits.h"

namespace Halvex::Bootstrapping::Testing {
namespace {

using Platform::Tasks::CancellationToken;
using Platform::Tasks::Task;
using Platform::Tasks::TaskCompletionSource;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives each test its own engine and an empty container; a test that needs reactive assets
// replaces the container.
class StepTest : public ::testing::Test {
protected:
    EngineFixture fixture;
    std::shared_ptr<BootstrappingContainer> container = std::make_shared<BootstrappingContainer>();
};

// A step answers true if its own flag is set or if a step below it answers true. The answer
// travels upward only, so a flag on the root leaves the middle step unaffected.
TEST_F(StepTest, NeverTimeoutFollowsTheNestedStepsToAnyDepth) {
    auto root = std::make_shared<ScriptedStep>();
    auto middle = std::make_shared<ScriptedStep>();
    auto leaf = std::make_shared<ScriptedStep>();
    root->nested = {middle};
    middle->nested = {leaf};
    EXPECT_FALSE(root->NeverTimeout());

    leaf->SetCanNeverTimeout(true);
    EXPECT_TRUE(root->NeverTimeout());
    EXPECT_TRUE(middle->NeverTimeout());
    EXPECT_FALSE(std::make_shared<ScriptedStep>()->NeverTimeout());

    leaf->SetCanNeverTimeout(false);
    root->SetCanNeverTimeout(true);
    EXPECT_TRUE(root->NeverTimeout());
    EXPECT_FALSE(middle->NeverTimeout());
}

TEST_F(StepTest, AStepRunButNotNestedIsNeitherAskedNorReset) {
    auto unlisted = std::make_shared<ScriptedStep>();
    unlisted->SetCanNeverTimeout(true);
    auto listed = std::make_shared<ScriptedStep>();
    auto parent = std::make_shared<ScriptedStep>([&](ScriptedStep& self, CancellationToken token) -> Task<void> {
        // The list is a local of the coroutine, so it stays alive while the parent is suspended
        // waiting for the sub-steps.
        const std::vector<std::shared_ptr<IBootstrapper>> steps{unlisted, listed};
        co_await self.Run(steps, token);
    });
    // Only one of the two steps run above is listed here. Both complete, but NeverTimeout and
    // Reset follow this list and so pass over the other one.
    parent->nested = {listed};

    // Nothing here waits for time, so the run has finished by the time it returns and its result
    // can be taken without stepping the engine.
    parent->Run(container, {}).GetResult();
    EXPECT_FALSE(parent->NeverTimeout());
    EXPECT_TRUE(unlisted->IsCompleted());
    EXPECT_TRUE(listed->IsCompleted());

    parent->Reset();
    EXPECT_FALSE(parent->IsCompleted());
    EXPECT_FALSE(listed->IsCompleted());
    EXPECT_TRUE(unlisted->IsCompleted());
}

TEST_F(StepTest, ARunLogsItsStartAndDurationAndCompletesItsTask) {
    float reported = -1;
    auto step = std::make_shared<ScriptedStep>(
        [](ScriptedStep&, CancellationToken token) -> Task<void> { co_await Platform::Tasks::Delay(0.5f, token); });
    int started = 0;
    auto onStart = step->OnStartRunning().Add([&] { ++started; });
    auto onDone = step->OnCompletedInSeconds().Add([&](float seconds) { reported = seconds; });
    Task<void> completed = step->CompletedTask();

    // Moves the clock off zero before the run. A duration measured from the engine's start would
    // come out as 0.75 s instead of 0.5.
    fixture.Steps(1, 0.25f);
    Task<void> run = step->Run(container, {});
    EXPECT_EQ(started, 1);
    EXPECT_THAT(fixture.Infos(), ElementsAre("Bootstrapper ScriptedStep starting"));
    EXPECT_FALSE(step->IsCompleted());
    Task<void> current = step->CompletedTask();
    EXPECT_FALSE(current == completed);  // every run gets its own

    // Two frames of 0.25 s make up exactly the 0.5 s delay.
    fixture.Steps(2, 0.25f);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(step->IsCompleted());
    EXPECT_TRUE(current.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(reported, 0.5f);
    EXPECT_THAT(fixture.Infos(), ElementsAre("Bootstrapper ScriptedStep starting",
                                             "Bootstrapper ScriptedStep completed in 0.5 seconds"));
    EXPECT_EQ(&step->Container(), container.get());
}

TEST_F(StepTest, AFailedBodyLeavesTheStepIncompleteAndSilent) {
    auto step = std::make_shared<ScriptedStep>([](ScriptedStep&, CancellationToken) -> Task<void> {
        throw std::runtime_error("no network");
        co_return;
    });
    float reported = -1;
    auto onDone = step->OnCompletedInSeconds().Add([&](float seconds) { reported = seconds; });

    Task<void> run = step->Run(container, {});

    // The exception stays in the returned task and is thrown again by GetResult; the call to Run
    // itself does not throw.
    EXPECT_TRUE(run.IsFaulted());
    EXPECT_THROW(run.GetResult(), std::runtime_error);
    EXPECT_FALSE(step->IsCompleted());
    // A failure leaves this task pending, so a step that awaits it is not told of the failure. It
    // shows only in the task that Run returned.
    EXPECT_FALSE(step->CompletedTask().IsCompleted());
    EXPECT_EQ(reported, -1);
    EXPECT_THAT(fixture.Infos(), ElementsAre("Bootstrapper ScriptedStep starting"));
}

TEST_F(StepTest, SubStepsRunTogetherAndMayAwaitEachOther) {
    auto slow = std::make_shared<ScriptedStep>([](ScriptedStep& self, CancellationToken token) -> Task<void> {
        co_await Platform::Tasks::Delay(1.0f, token);
        self.Bind<int>(1, "slow");
    });
    auto waiting = std::make_shared<ScriptedStep>();
    waiting->body = [slow](ScriptedStep& self, CancellationToken) -> Task<void> {
        // This task completes only after the slow step's body has ended, so the value bound on
        // that body's last line is there for the Get below.
        co_await slow->CompletedTask();
        self.Bind<int>(self.Get<int>("slow") + 1, "after");
    };
    auto parent = std::make_shared<ScriptedStep>([&](ScriptedStep& self, CancellationToken token) -> Task<void> {
        // The awaited step is started first: each run makes its step a new
        // completion task, and an awaiter of the replaced one is not resumed.
        const std::vector<std::shared_ptr<IBootstrapper>> steps{slow, waiting};
        co_await self.Run(steps, token);
    });

    Task<void> run = parent->Run(container, {});
    EXPECT_FALSE(run.IsCompleted());
    // The 1 s delay ends in the second of these frames. The slow step binds 1, which lets the
    // waiting step go on and bind 1 + 1 = 2, and then the parent completes.
    fixture.Steps(3, 0.5f);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(container->Get<int>("after"), 2);
}

TEST_F(StepTest, RunningNoSubStepsCompletesAtOnceAndOneFailureFailsAll) {
    auto parent = std::make_shared<ScriptedStep>([](ScriptedStep& self, CancellationToken token) -> Task<void> {
        const std::vector<std::shared_ptr<IBootstrapper>> steps{};
        co_await self.Run(steps, token);
    });
    EXPECT_TRUE(parent->Run(container, {}).IsCompletedSuccessfully());

    auto failing = std::make_shared<ScriptedStep>([](ScriptedStep&, CancellationToken) -> Task<void> {
        throw std::runtime_error("sub-step failed");
        co_return;
    });
    auto fine = std::make_shared<ScriptedStep>();
    // The same parent is used again after a successful run, so the last check also shows that a
    // new run clears the earlier completion.
    parent->body = [&](ScriptedStep& self, CancellationToken token) -> Task<void> {
        const std::vector<std::shared_ptr<IBootstrapper>> steps{fine, failing};
        co_await self.Run(steps, token);
    };
    Task<void> run = parent->Run(container, {});
    EXPECT_TRUE(run.IsFaulted());
    // A sub-step that succeeds keeps its completion even though a step run beside it fails the
    // whole group.
    EXPECT_TRUE(fine->IsCompleted());
    EXPECT_FALSE(parent->IsCompleted());
}

TEST_F(StepTest, ReactiveAssetsConfigureAndPublishWhatTheyBind) {
    auto first = MakeAsset<IntAsset>("A");
    auto second = MakeAsset<IntAsset>("B");
    first->DefaultValue = 1;  // authored, but not pre-bound
    second->DefaultValue = 2;
    auto service = MakeAsset<ServiceReactiveAsset>("Main");
    std::vector<BootstrappingContainer::AssetPtr> assets{first, second, service};
    // Assets are handed over when a container is built, so the fixture's empty one is replaced
    // before the step runs.
    container = std::make_shared<BootstrappingContainer>(assets);
    auto journal = std::make_shared<std::vector<std::string>>();

    auto step = std::make_shared<ScriptedStep>([&](ScriptedStep& self, CancellationToken) -> Task<void> {
        // The factory is called for each IntAsset and its result is bound under that asset's Id: A
        // gets 1 * 10 and B gets 2 * 10. The assets then show the same values.
        self.BindAllReactiveAssets<IntAsset, int>(
            [](const std::shared_ptr<IntAsset>& asset) { return asset->DefaultValue * 10; });
        // No BoolAsset is in the container, so this binds nothing and is not an error, unlike
        // asking for one asset by an absent Id further down.
        self.BindAllReactiveAssets<BoolAsset, bool>([](const std::shared_ptr<BoolAsset>&) { return true; });
        self.BindReactiveAsset<ServiceReactiveAsset, IService>("Main",
                                                               [&](const std::shared_ptr<ServiceReactiveAsset>& asset) {
                                                                   return std::make_shared<Service>(journal, asset->Id);
                                                               });
        co_return;
    });
    step->Run(container, {}).GetResult();

    EXPECT_EQ(container->Get<int>("A"), 10);
    EXPECT_EQ(container->Get<int>("B"), 20);
    EXPECT_EQ(first->Value(), 10);
    EXPECT_EQ(second->Value(), 20);
    EXPECT_THAT(container->GetAll<bool>(), IsEmpty());
    EXPECT_EQ(service->Value()->Name(), "Main");

    auto missing = std::make_shared<ScriptedStep>([](ScriptedStep& self, CancellationToken) -> Task<void> {
        self.BindReactiveAsset<ServiceReactiveAsset, IService>(
            "Absent", [](const std::shared_ptr<ServiceReactiveAsset>&) { return std::shared_ptr<IService>(); });
        co_return;
    });
    Task<void> run = missing->Run(container, {});
    // The catch is written out because the message is checked as well. It names the type to be
    // bound, IService, rather than the asset class, along with the missing Id.
    try {
        run.GetResult();
        FAIL() << "expected a not-found error";
    } catch (const Platform::Runtime::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "No value found for type Halvex::Bootstrapping::Testing::IService and key Absent");
    }
}

// A smallest possible authored step with one field of its own; its body finishes at once, since
// only loading is tested.
class AuthoredStep final : public Bootstrapper {
public:
    void Read(Platform::Assets::FieldReader& reader) override {
        // The base class reads the fields shared by steps, such as CanNeverTimeout. Without this
        // call the flag in the JSON would not reach the step.
        Bootstrapper::Read(reader);
        reader.Read("label", label);
    }
    std::string label;

protected:
    Task<void> RunInternal(CancellationToken) override { return Platform::Tasks::CompletedTask(); }
};

class AuthoredStepAsset final : public BootstrapperAsset<AuthoredStep> {};

TEST_F(StepTest, AStepIsAuthoredInlineInsideItsAsset) {
    Platform::Assets::AssetDatabase database;
    // The JSON names two kinds, the asset and the step written inline as its Value, and both are
    // registered before loading.
    database.Kinds().Register<AuthoredStep>("AuthoredStep");
    database.Kinds().Register<AuthoredStepAsset>("AuthoredStepAsset");
    database.LoadFromString("steps/Entry", R"({
        "kind": "AuthoredStepAsset",
        "Value": {"kind": "AuthoredStep", "CanNeverTimeout": true, "label": "entry"}
    })");

    auto asset = database.Get<AuthoredStepAsset>("steps/Entry");
    ASSERT_TRUE(asset->Value);
    EXPECT_TRUE(asset->Value->CanNeverTimeout());
    EXPECT_EQ(asset->Value->label, "entry");

    // The field name has two letters swapped. An unknown field has to fail the load; if it were
    // ignored, the step would silently keep its default and could time out.
    EXPECT_THROW(database.LoadFromString("steps/Bad", R"({
        "kind": "AuthoredStepAsset", "Value": {"kind": "AuthoredStep", "CanNeverTimeuot": true}
    })"),
                 Platform::Assets::AssetLoadException);
}

}  // namespace
}  // namespace Halvex::Bootstrapping::Testing
