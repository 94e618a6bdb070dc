/*
 * Drives the analytics SDK through a real engine and compares what it holds in memory with what it
 * appends to its events file. The fixture joins a temporary folder to an engine and points the
 * engine's data path there, so output lands in a folder of the test's own. Order matters in both
 * tests: consent must be given before an event counts, and stepping the engine decides the frame
 * number stored with it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/persistence/Application.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"

namespace Platform::Sdk::Analytics {
namespace {

struct AnalyticsSdkTest : ::testing::Test, Engine::Testing::EngineFixture {
    // The base fixture and both members exist before this body runs, so the path is set after the
    // SDK is obtained but before the first event.
    AnalyticsSdkTest() { Engine::Application::Of(engine).SetPersistentDataPath(folder.Path()); }

    Engine::Testing::TemporaryFolder folder;
    AnalyticsSdk& sdk = AnalyticsSdk::Of(engine);
};

TEST_F(AnalyticsSdkTest, CollectedEventsAreJsonLinesInTheDataFolderWithTypedParametersInOrder) {
    // Collection is still off, so this event is dropped: it is the 1 in DroppedEventCount() and
    // shows up neither in Events() nor in the file.
    sdk.LogEvent("before_consent");
    sdk.SetUserId("player-7");
    sdk.SetAnalyticsCollectionEnabled(true);
    // One step makes the frame number 1, which both expected lines carry.
    engine.Step(0.1f);
    const std::vector<AnalyticsSdkParameter> parameters{
        {"ad_source", std::string("Net")}, {"count", std::int64_t{3}}, {"value", 0.0123}};
    sdk.LogEvent("ad_impression", parameters);
    sdk.LogEvent("level_up");

    EXPECT_EQ(sdk.DroppedEventCount(), 1u);
    ASSERT_EQ(sdk.Events().size(), 2u);
    EXPECT_EQ(sdk.Events()[0].Parameters, parameters);
    EXPECT_EQ(Engine::Testing::TemporaryFolder::Read(folder / AnalyticsSdk::EventsFileName),
              "{\"frame\":1,\"name\":\"ad_impression\",\"parameters\":[{\"name\":\"ad_source\",\"string\":\"Net\"},"
              "{\"name\":\"count\",\"int\":3},{\"name\":\"value\",\"double\":0.0123}]}\n"
              "{\"frame\":1,\"name\":\"level_up\",\"parameters\":[]}\n");
    // The player's id stays in memory.
    EXPECT_EQ(sdk.UserId(), "player-7");
}

TEST_F(AnalyticsSdkTest, AnUnwritableFileIsOneWarningAndTheEventsAreStillKept) {
    // The test does not create the "missing" folder, so writing fails for both events, yet only
    // one warning is logged.
    sdk.SetOutputPath(folder / "missing" / "events.jsonl");
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.LogEvent("a");
    sdk.LogEvent("b");
    EXPECT_EQ(sdk.Events().size(), 2u);
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace Platform::Sdk::Analytics
