/*
 * Drives the start-up step for the social SDK on a simulated engine, one frame at a time. The
 * fixture ties engine, SDK, container and step together. A test starts the step, advances the
 * engine by a frame so that the SDK can answer, then reads the task's state, the SDK's counters
 * and the captured log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "integrations/facebook/BootstrapFacebookSDK.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/social/SocialSdk.h"

namespace Halvex::SDKs::Facebook {
namespace {

using Platform::Sdk::Social::SocialSdk;

class BootstrapFacebookSDKTest : public ::testing::Test {
protected:
    BootstrapFacebookSDKTest() { engine.Log().AddSink(log); }

    Platform::Tasks::Task<void> Run() { return step->Run(container, {}); }

    // The SDK is looked up from the engine, so the engine has to be declared before it.
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = std::make_shared<Platform::Engine::CaptureLogSink>();
    SocialSdk& sdk = SocialSdk::Of(engine);
    std::shared_ptr<Halvex::Bootstrapping::BootstrappingContainer> container =
        std::make_shared<Halvex::Bootstrapping::BootstrappingContainer>();
    std::shared_ptr<BootstrapFacebookSDK> step = std::make_shared<BootstrapFacebookSDK>();
};

TEST_F(BootstrapFacebookSDKTest, TheStepWaitsForTheSdkAndActivatesTheApp) {
    auto run = Run();
    EXPECT_FALSE(run.IsCompleted());
    engine.Step(1.0f / 60);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(sdk.InitCount(), 1);
    EXPECT_EQ(sdk.Activations(), 1);

    // Initialised already: no second initialisation, the app is activated
    // at once.
    step->Reset();
    // No frame is stepped after this run, so it has to finish within the call itself.
    auto again = Run();
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(sdk.InitCount(), 1);
    EXPECT_EQ(sdk.Activations(), 2);
}

TEST_F(BootstrapFacebookSDKTest, AFailedInitialisationIsLoggedAndTheStartUpGoesOn) {
    // A failed initialisation does not fault the task: the activation is skipped and the error
    // reaches only the log.
    sdk.SetInitSucceeds(false);
    auto run = Run();
    engine.Step(1.0f / 60);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(sdk.Activations(), 0);
    EXPECT_TRUE(log->Contains(Platform::Engine::LogLevel::Error, "Failed to Initialize the Facebook SDK"));
}

}  // namespace
}  // namespace Halvex::SDKs::Facebook
