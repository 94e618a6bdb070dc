/*
 * Checks the start-up step that gives the ad SDK its key and user id and then waits until the SDK
 * reports that it is ready, and the settings asset that carries the key. The SDK is in scripted
 * mode, so it becomes ready only when a test fires the callback. The step takes the user id from
 * the container under the name given to its constructor, asks the SDK once to initialise, and
 * finishes on a later engine step, not inside the callback. The settings test needs no engine; it
 * loads one good and one malformed asset through the database.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/sdk/ads/AdMediationSdk.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "services/ad_mediation/AdMediationKinds.h"
#include "services/ad_mediation/BootstrapMaxSdk.h"
#include "services/ad_mediation/MaxSdkSettings.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvex::MaxSDKAdapters {
namespace {

using Platform::Sdk::Ads::AdMediationSdk;
using Platform::Sdk::Ads::AdSdkMode;

// The engine fixture is a base class, so the engine exists before the sdk reference binds to it.
struct BootstrapMaxSdkTest : ::testing::Test, Platform::Engine::Testing::EngineFixture {
    BootstrapMaxSdkTest() { sdk.SetMode(AdSdkMode::Scripted); }

    AdMediationSdk& sdk = AdMediationSdk::Of(engine);
    std::shared_ptr<Bootstrapping::BootstrappingContainer> container =
        std::make_shared<Bootstrapping::BootstrappingContainer>();
};

TEST_F(BootstrapMaxSdkTest, GivesTheSdkItsKeyAndUserAndCompletesOnTheMainThreadOnceItIsReady) {
    // The name must match the one passed to the step below; the next test shows what happens when
    // nothing is bound under it.
    container->Bind<std::string>("player-1", "SDKUserId");
    auto step = std::make_shared<BootstrapMaxSdk>("SDKUserId", std::string(86, 'A'));
    Platform::Tasks::Task<void> run = step->Run(container, {});
    // These checks run straight after the call, so key, user id and request must all be handed
    // over before the run first waits.
    EXPECT_TRUE(sdk.IsSdkKey(std::string(86, 'A')));
    EXPECT_EQ(sdk.UserId(), "player-1");
    EXPECT_EQ(sdk.InitializeRequestCount(), 1);
    EXPECT_FALSE(run.IsCompleted());

    std::thread sdkThread([this] { sdk.FireSdkInitialized(); });
    // Joined before the check, so the callback has certainly fired and the run is open because it
    // waits for a frame, not because of a race.
    sdkThread.join();
    EXPECT_FALSE(run.IsCompleted());
    engine.Step(0.1f);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(BootstrapMaxSdkTest, WithoutTheUserIdTheStepFailsWithItsMessage) {
    auto step = std::make_shared<BootstrapMaxSdk>("SDKUserId", std::string(86, 'A'));
    Platform::Tasks::Task<void> run = step->Run(container, {});
    // A missing id must come back as a faulted task, not as an exception out of Run. The assert
    // also ensures that GetResult below throws, as the checks in the handler would otherwise be
    // skipped.
    ASSERT_TRUE(run.IsFaulted());
    try {
        run.GetResult();
    } catch (const Platform::Runtime::Exception& error) {
        const std::string message = error.what();
        // Searching backwards from position 0 can match only at the start, so this compares the
        // beginning of the message and leaves the text after it free.
        EXPECT_EQ(
            message.rfind(
                "Could not initialize MAX Ad Provider: No value found for type std::string and key SDKUserId \n ", 0),
            0u)
            << message;
        // The original error stays attached as the cause behind the step's own message.
        EXPECT_TRUE(error.InnerException());
    }
}

TEST_F(BootstrapMaxSdkTest, ACancelledStartUpNeverCompletesTheStepAndLetsItsRunGo) {
    container->Bind<std::string>("player-1", "SDKUserId");
    Platform::Tasks::CancellationTokenSource cancel;
    auto step = std::make_shared<BootstrapMaxSdk>("SDKUserId", std::string(86, 'A'));
    Platform::Tasks::Task<void> run = step->Run(container, cancel.Token());
    cancel.Cancel();
    // The SDK keeps its handler; the run it held is released, not resumed,
    // so the cancelled start-up's container is not kept alive by the SDK.
    EXPECT_TRUE(run.IsCanceled());
    // The SDK reports ready after the cancel, and a frame follows, so a late callback has every
    // chance to complete the step.
    sdk.FireSdkInitialized();
    engine.Step(0.1f);
    // Two different outcomes: the run itself is cancelled, while the step's own completion stays
    // open, so code waiting on it does not go on.
    EXPECT_FALSE(step->CompletedTask().IsCompleted());
    EXPECT_FALSE(step->IsCompleted());
    EXPECT_EQ(sdk.OnSdkInitialized().Count(), 1u);
}

TEST(MaxSdkSettings, TheBuildsKeyIsAnAuthoredSettingOfEightySixUrlSafeCharacters) {
    Platform::Assets::AssetDatabase database;
    // Kinds are registered before loading, because the asset text names its kind.
    RegisterAdMediationKinds(database.Kinds());
    const char* source = std::getenv("CRAGWIGHT_SOURCE_DIR");
    // Without the variable the root is found from this source file: its folder is
    // tests/services/ad_mediation, and three levels up is the root.
    const std::filesystem::path root =
        source != nullptr ? std::filesystem::path(source) : std::filesystem::path(__FILE__).parent_path() / "../../..";
    // The shipped file alone: its folder holds the game's other settings.
    std::ifstream file(root / "assets/settings/MaxSdkSettings.json");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that did not open gives an empty text.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    database.LoadFromString("MaxSdkSettings", text);
    auto settings = database.Get<MaxSdkSettings>("MaxSdkSettings");
    // Checking with a boolean keeps the key itself out of the test output if this fails.
    EXPECT_TRUE(MaxSdkSettings::IsWellFormedSdkKey(settings->sdkKey));

    Platform::Assets::AssetDatabase other;
    RegisterAdMediationKinds(other.Kinds());
    try {
        // Wrong in two ways: it has 15 characters instead of 86, and plus, slash and equals are
        // not in the URL-safe set.
        other.LoadFromString("Bad.json", R"({"kind": "MaxSdkSettings", "sdkKey": "not+a/valid=key"})");
        // Reached only if the bad key was accepted.
        ADD_FAILURE();
    } catch (const Platform::Assets::AssetLoadException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("sdkKey"), std::string::npos);
        EXPECT_EQ(message.find("not+a/valid=key"), std::string::npos);  // the value is never shown
    }
}

}  // namespace
}  // namespace Halvex::MaxSDKAdapters
