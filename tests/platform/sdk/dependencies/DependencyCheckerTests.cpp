/*
 * Checks that the dependency checker plays back a scripted status or error through a task, after a
 * set number of engine frames. Outcome, frame count and failure are settings on the checker, so
 * each must be set before the check it is meant to affect.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/sdk/dependencies/DependencyChecker.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Platform::Sdk::Dependencies {
namespace {

struct DependencyCheckerTest : ::testing::Test, Engine::Testing::EngineFixture {
    DependencyChecker& checker = DependencyChecker::Of(engine);
};

TEST_F(DependencyCheckerTest, AnswersTheScriptedStatusAfterItsFrames) {
    Tasks::Task<DependencyStatus> first = checker.CheckAndFixDependenciesAsync();
    EXPECT_FALSE(first.IsCompleted());
    engine.Step(0.1f);
    // Available after one frame is the unscripted behaviour.
    EXPECT_EQ(first.GetResult(), DependencyStatus::Available);

    checker.SetOutcome(DependencyStatus::UnavailableMissing);
    // With zero frames the result is ready in the same call, so no step is needed before
    // GetResult().
    checker.SetFrames(0);
    EXPECT_EQ(checker.CheckAndFixDependenciesAsync().GetResult(), DependencyStatus::UnavailableMissing);
    EXPECT_STREQ(ToString(DependencyStatus::UnavailableMissing), "UnavailableMissing");
    EXPECT_EQ(checker.CheckCount(), 2);
}

TEST_F(DependencyCheckerTest, AScriptedErrorFailsTheCheckItself) {
    checker.SetFrames(0);
    checker.SetFailure(std::make_exception_ptr(std::runtime_error("no services")));
    // A failure surfaces as the scripted exception when the result is taken, not as one of the
    // statuses.
    EXPECT_THROW(checker.CheckAndFixDependenciesAsync().GetResult(), std::runtime_error);
}

}  // namespace
}  // namespace Platform::Sdk::Dependencies
