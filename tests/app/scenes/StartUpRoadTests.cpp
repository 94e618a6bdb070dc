/*
 * Steps the start-up road through 1/60 s frames with no renderer attached, then compares the lines
 * the road reports, in order, with the expected scene loads and unloads. The log sink is added
 * before the road exists, so an exception or error logged while it is built is counted too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/AppScenes.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scenes/ApplicationQuit.h"

namespace Halvex::Cragwight::App {
namespace {

TEST(StartUpRoadTest, TheHeadlessStartUpLoadsAndUnloadsItsScenesInOrder) {
    std::vector<std::string> lines;
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    auto log = std::make_shared<Platform::Engine::CaptureLogSink>();
    engine.Log().AddSink(log);
    {
        StartUpRoad road(engine, [&](const std::string& line) { lines.push_back(line); });
        road.Start();
        int frames = 0;
        // 600 frames of 1/60 s are 10 s of engine time, so a road that stalls fails the
        // expectations below instead of hanging the test.
        while (!road.IsComplete() && frames < 600) {
            engine.Step(1.0f / 60.0f);
            ++frames;
        }
        EXPECT_TRUE(road.IsComplete());
        EXPECT_TRUE(road.Runner()->IsBootstrapped()->Value());
        EXPECT_EQ(lines, (std::vector<std::string>{"Loaded scene s_Launch", "Unloaded scene s_Launch",
                                                   "Loaded scene s_Bootstrap", "Loaded scene s_Loading",
                                                   "Loaded scene s_EmptyPage", "Unloaded scene s_Loading"}));
        EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Exception), 0u);
        EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Error), 0u);
        // Quit precedes the runner's reset, and both need the road alive. The block then destroys
        // the road before the engine and the lines its callback writes to.
        Platform::Engine::ApplicationQuit::Of(engine).Quit();
        road.Runner()->Reset();
    }
}

}  // namespace
}  // namespace Halvex::Cragwight::App
