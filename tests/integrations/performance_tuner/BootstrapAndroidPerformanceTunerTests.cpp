/*
 * Runs the tuner's start-up step twice on a simulated engine and watches the tuner's start count
 * and the log. The step's task ends at once while the tuner waits for the frame, so the engine is
 * stepped after each run before the count is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "integrations/performance_tuner/BootstrapAndroidPerformanceTuner.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"

namespace Halvex::AndroidPerformanceTuner {
namespace {

using Platform::Sdk::Performance::PerformanceTuner;

// The step holds nothing up: the tuner starts at the end of the frame, its
// code is logged, and each upload is one line however often the step ran.
TEST(BootstrapAndroidPerformanceTunerTest, TheTunerStartsAtTheEndOfTheFrameAndUploadsAreLoggedOnce) {
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    auto log = std::make_shared<Platform::Engine::CaptureLogSink>();
    engine.Log().AddSink(log);
    PerformanceTuner& tuner = PerformanceTuner::Of(engine);
    // A code other than success shows that the value is passed on to the log and does not make the
    // step fail.
    tuner.SetStartCode(Platform::Sdk::Performance::ErrorCode::NotSupported);
    auto container = std::make_shared<Halvex::Bootstrapping::BootstrappingContainer>();
    auto step = std::make_shared<BootstrapAndroidPerformanceTuner>();

    auto run = step->Run(container, {});
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(tuner.StartCount(), 0);
    engine.Step(1.0f / 60);
    EXPECT_EQ(tuner.StartCount(), 1);
    EXPECT_TRUE(log->Contains(Platform::Engine::LogLevel::Info, "Performance Tuner started with code: NotSupported"));

    step->Reset();
    auto again = step->Run(container, {});
    engine.Step(1.0f / 60);
    EXPECT_EQ(tuner.StartCount(), 2);
    // Raised once after two runs: a listener added on each run would log the line twice.
    tuner.RaiseUpload({"frame-times", 512});
    const std::string line = "Telemetry uploaded with request name: frame-times (512 bytes)";
    int lines = 0;
    // Contains could not tell one line from two, so exact matches are counted.
    for (const auto& entry : log->Entries()) lines += entry.Message == line ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace Halvex::AndroidPerformanceTuner
