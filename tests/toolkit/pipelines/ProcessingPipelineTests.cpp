/*
 * Tests of a pipeline that passes a value through registered processors in ascending priority,
 * either returning the result or changing a referenced argument in place. The fixture's processors
 * append their names to a shared list, so many tests compare the order of a run, while others
 * compare computed numbers. A registration hands back a disposable that withdraws it; additions
 * and withdrawals are settled when the next outermost processing begins, and until then a
 * withdrawn key stays occupied. Later tests cover update announcements, the property derived from
 * a pipeline, exceptions, nested processing and a handle that outlives its pipeline.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/Exceptions.h"
#include "toolkit/big_numbers/BigNumber.h"
#include "toolkit/pipelines/ProcessingPipeline.h"
#include "toolkit/pipelines/ProcessingPipelineExtensions.h"

namespace Halvex::ProcessingPipelines {
namespace {

using Platform::Reactive::DisposablePtr;
using Platform::Reactive::Subject;
using Platform::Runtime::Unit;
using ::testing::ElementsAre;

// A stream without elements, for processors that have no updates of their own to announce.
auto Never() {
    return Platform::Reactive::Empty<Unit>();
}

class ProcessingPipelineTest : public ::testing::Test {
protected:
    // A processor that notes its name when it runs.
    DisposablePtr Named(const std::string& name, int priority) {
        // The lambda copies the name but reaches `ran` through the fixture, so it must not run
        // once the test object is gone.
        return pipeline.AddProcessor([this, name](float&) { ran.push_back(name); }, Never(), priority);
    }
    // Clears the list first, so the returned copy holds the names of this one run.
    std::vector<std::string> Run() {
        ran.clear();
        pipeline.Process(0.0f);
        return ran;
    }

    ProcessingPipeline<float> pipeline;
    std::vector<std::string> ran;
};

TEST_F(ProcessingPipelineTest, AnEmptyPipelineReturnsItsInput) {
    EXPECT_EQ(pipeline.Process(12.5f), 12.5f);
    ProcessingPipeline<BigNumber> big;
    EXPECT_EQ(big.Process(BigNumber(1.5f, 3)), BigNumber(1.5f, 3));
}

TEST_F(ProcessingPipelineTest, ProcessorsRunInAscendingPriority) {
    struct Case {
        int addPriority, doublePriority;
        float expected;
    };
    // Doubling first gives 10 * 2 + 5 = 25; adding first gives (10 + 5) * 2 = 30.
    for (const Case c : {Case{200, 100, 25.0f}, Case{100, 200, 30.0f}}) {
        ProcessingPipeline<BigNumber> income;
        auto add = income.AddProcessor([](BigNumber& v) { v += BigNumber(5); }, Never(), c.addPriority);
        // This callable returns its result while the one above changes its argument; both forms
        // work in one pipeline.
        auto twice = income.AddProcessor([](BigNumber v) { return v * BigNumber(2); }, Never(), c.doublePriority);
        EXPECT_EQ(income.Process(BigNumber(10)), BigNumber(c.expected)) << c.addPriority;
        BigNumber inPlace(10);
        // A reference wrapper makes the pipeline write the result into the caller's variable.
        income.Process(std::ref(inPlace));
        EXPECT_EQ(inPlace, BigNumber(c.expected));
    }
}

TEST_F(ProcessingPipelineTest, EqualPrioritiesRunInRegistrationOrderAndAWithdrawnKeyIsFreedByProcessing) {
    auto first = Named("first", 0);
    // Key 0 is taken, so this one moves up by 1e-6 and runs after the first.
    auto second = Named("second", 0);
    EXPECT_THAT(Run(), ElementsAre("first", "second"));

    first->Dispose();
    // This run also settles the withdrawal, which is what frees key 0.
    EXPECT_THAT(Run(), ElementsAre("second"));
    // Key 0 is free again: the third comes before the second.
    auto third = Named("third", 0);
    EXPECT_THAT(Run(), ElementsAre("third", "second"));
}

TEST_F(ProcessingPipelineTest, AKeyPendingRemovalIsStillTaken) {
    auto first = Named("first", 0);
    auto second = Named("second", 0);  // 1e-6
    Run();
    first->Dispose();
    // Nothing has been processed since the disposal, so key 0 still counts as taken. The step then
    // doubles from 1e-6 to 2e-6, and 1e-6 + 2e-6 gives the 3e-6.
    auto third = Named("third", 0);  // 0 and 1e-6 taken: 3e-6
    EXPECT_THAT(Run(), ElementsAre("second", "third"));
}

TEST_F(ProcessingPipelineTest, TheStepDoublesOnEveryTry) {
    // Keys of priority 0: 0, 1e-6, 3e-6 ... (2^k - 1) 1e-6; the 21st passes 1
    // and runs after a processor of priority 1.
    auto one = Named("one", 1);
    std::vector<DisposablePtr> zeros;
    // For k = 19 the key is 524287 * 1e-6, about 0.52 and still below 1; for k = 20 it is 1048575
    // * 1e-6, about 1.05.
    for (int k = 0; k <= 20; ++k) zeros.push_back(Named(std::to_string(k), 0));
    std::vector<std::string> expected;
    for (int k = 0; k < 20; ++k) expected.push_back(std::to_string(k));
    expected.push_back("one");
    expected.push_back("20");
    EXPECT_EQ(Run(), expected);
}

TEST_F(ProcessingPipelineTest, TheLargestIntPriorityRunsLastAndStillFindsFreeKeys) {
    // INT_MAX and INT_MAX - 1 are both 2147483648 as floats, where 1e-6 cannot
    // move the key: the doubling step reaches a free key above it.
    auto feedA = Named("feed A", INT_MAX);
    // Floats from 2147483648 up are 256 apart, so a step below 128 is lost in rounding. 1e-6
    // doubled 27 times is about 134, the first step that moves the key. Though its int is smaller,
    // this processor therefore lands behind feed A.
    auto feedB = Named("feed B", INT_MAX - 1);
    auto feedC = Named("feed C", INT_MAX);
    auto buff = Named("buff", IProcessingPipeline<>::PostAdditiveMultiplyPriority);
    auto low = Named("low", INT_MIN);
    EXPECT_THAT(Run(), ElementsAre("low", "buff", "feed A", "feed B", "feed C"));
}

TEST_F(ProcessingPipelineTest, ChangesApplyAtTheNextProcessingNeverDuringOne) {
    // Declared ahead of the lambda that captures it by reference, and assigned before the first
    // run.
    DisposablePtr later;
    auto withdrawer = pipeline.AddProcessor(
        [&](float&) {
            ran.push_back("withdrawer");
            // `later` has not had its turn yet, but the walk under way still reaches it; the
            // withdrawal shows in the second run.
            later->Dispose();
            Named("added during", 50)->Dispose();  // registered and withdrawn unseen
        },
        Never(), 100);
    later = Named("later", 200);
    EXPECT_THAT(Run(), ElementsAre("withdrawer", "later"));
    EXPECT_THAT(Run(), ElementsAre("withdrawer"));
}

TEST_F(ProcessingPipelineTest, AProcessorRegisteredAndWithdrawnBeforeAnyProcessingNeverRuns) {
    Named("fleeting", 0)->Dispose();
    EXPECT_THAT(Run(), ElementsAre());
}

TEST_F(ProcessingPipelineTest, OnUpdatedAnnouncesRegistrationWithdrawalAndUpdateStreams) {
    int updates = 0;
    // Subscribed before the registration, so that the registration itself is counted as the first
    // update.
    auto watching = pipeline.OnUpdated()->Subscribe([&](Unit) { ++updates; });
    auto stream = std::make_shared<Subject<Unit>>();
    auto handle = pipeline.AddProcessor([](float v) { return v + 1.0f; }, stream, 0);
    EXPECT_EQ(updates, 1);
    stream->OnNext();
    stream->OnNext();
    EXPECT_EQ(updates, 3);

    handle->Dispose();
    EXPECT_EQ(updates, 4);
    // A second disposal has no effect and announces nothing.
    handle->Dispose();
    stream->OnNext();  // no longer followed
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(stream->HasObservers());
    EXPECT_EQ(pipeline.Process(1.0f), 1.0f);
}

TEST_F(ProcessingPipelineTest, TheReadOnlyPropertyFollowsTheProcessedInputAndPublishesOnlyChanges) {
    auto speed = std::make_shared<ProcessingPipeline<float>>();
    auto factorChanged = std::make_shared<Subject<Unit>>();
    float factor = 2.0f;
    // The factor is read at each run, but changing the variable alone tells the property nothing;
    // `factorChanged` has to fire.
    auto multiplier = speed->AddProcessor([&](float& v) { v *= factor; }, factorChanged, 0);

    auto property = GetReadOnlyReactiveProperty(speed, 3.0f);
    std::vector<float> seen;
    // Subscribing delivers the current value at once, hence the leading 6 in the list.
    auto watching = property->Subscribe([&](float v) { seen.push_back(v); });
    EXPECT_EQ(property->Value(), 6.0f);

    factor = 5.0f;
    factorChanged->OnNext();
    factorChanged->OnNext();  // the same result: nothing published
    auto adder = speed->AddProcessor([](float& v) { v += 1.0f; }, Never(), 10);
    multiplier->Dispose();
    // 3 * 2 = 6, then 3 * 5 = 15, then 15 + 1 = 16 with the adder, and 3 + 1 = 4 once the
    // multiplier is withdrawn.
    EXPECT_THAT(seen, ElementsAre(6.0f, 15.0f, 16.0f, 4.0f));
}

TEST_F(ProcessingPipelineTest, FailuresReachTheCaller) {
    EXPECT_THROW(pipeline.AddProcessor(IProcessingPipeline<float>::ProcessDelegate(), Never()),
                 Platform::Runtime::ArgumentNullException);
    EXPECT_THROW(pipeline.AddProcessor([](float&) {}, nullptr), Platform::Runtime::ArgumentNullException);

    auto add = pipeline.AddProcessor([](float& v) { v += 1.0f; }, Never(), 0);
    auto broken =
        pipeline.AddProcessor([](float&) { throw Platform::Runtime::InvalidOperationException("broken"); }, Never(), 1);
    // Passed by reference so that the partial result can be seen after the throw: it is not rolled
    // back.
    float value = 1.0f;
    EXPECT_THROW(pipeline.Process(std::ref(value)), Platform::Runtime::InvalidOperationException);
    EXPECT_EQ(value, 2.0f);  // the processor before it has run
}

TEST_F(ProcessingPipelineTest, OneCallableRegisteredTwiceIsTwoProcessors) {
    auto addOne = [](float& v) { v += 1.0f; };
    auto a = pipeline.AddProcessor(addOne, Never(), 0);
    // A registration is identified by its handle, not by its callable, so disposing `a` leaves
    // this one in place.
    auto b = pipeline.AddProcessor(addOne, Never(), 0);
    EXPECT_EQ(pipeline.Process(0.0f), 2.0f);
    a->Dispose();
    EXPECT_EQ(pipeline.Process(0.0f), 1.0f);
}

TEST_F(ProcessingPipelineTest, ProcessingFromInsideAProcessingOnlyWalksTheChain) {
    auto stream = std::make_shared<Subject<Unit>>();
    auto nested = pipeline.AddProcessor(
        [&](float& v) {
            v += 1.0f;
            // The guard ends the recursion: the outer value becomes 1 and fires the stream, the
            // nested one becomes 5 + 1 = 6 and does not.
            if (v < 2.0f) stream->OnNext();  // an OnUpdated subscriber processes again
        },
        stream, 0);
    float inner = -1.0f;
    auto reprocess = pipeline.OnUpdated()->Subscribe([&](Unit) { inner = pipeline.Process(5.0f); });
    EXPECT_EQ(pipeline.Process(0.0f), 1.0f);
    EXPECT_EQ(inner, 6.0f);

    // A change pending at the nested processing cannot be applied under the walk.
    reprocess->Dispose();
    auto registering =
        pipeline.AddProcessor([&](float&) { pipeline.AddProcessor([](float&) {}, Never(), 7)->Dispose(); }, Never(), 1);
    reprocess = pipeline.OnUpdated()->Subscribe([&](Unit) { inner = pipeline.Process(5.0f); });
    // The registration made during the walk announces itself, so the subscriber processes again
    // while that processor is still pending. The exception travels out through the announcement to
    // this outermost call.
    EXPECT_THROW(pipeline.Process(0.0f), Platform::Runtime::InvalidOperationException);
}

TEST_F(ProcessingPipelineTest, AHandleOutlivingItsPipelineDoesNothing) {
    auto doomed = std::make_unique<ProcessingPipeline<float>>();
    auto stream = std::make_shared<Subject<Unit>>();
    auto handle = doomed->AddProcessor([](float& v) { v += 1.0f; }, stream, 0);
    doomed.reset();
    EXPECT_FALSE(stream->HasObservers());
    // The pipeline is already destroyed here, so the handle must cope without touching it.
    handle->Dispose();
}

}  // namespace
}  // namespace Halvex::ProcessingPipelines
