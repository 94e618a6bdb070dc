#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "game_presentation/startup/GameStartUp.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RandomSource.h"
#include "platform/engine/persistence/Application.h"
#include "tests/game/fixture/ScriptedRandom.h"

namespace Halvex::Cragwight::Bootstrapping::Testing {

// A folder of its own below the system's temporary folder, removed with the
// object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("cragwight-startup-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// The whole game started headless over the shipped content, with a data
// folder of the test's and a scripted random source: a test steps frames
// until the start-up is complete and reads the run's container.
class StartUpHarness {
public:
    explicit StartUpHarness(const std::filesystem::path& dataFolder,
                            std::shared_ptr<GameContent> content = GameContent::Load(GameContent::DefaultFolder()))
        : random(std::make_shared<Cragwight::Testing::ScriptedRandom>(1)) {
        engine.Log().AddSink(log);
        Platform::Engine::RandomSource::Override(engine, random);
        Platform::Engine::Application::Of(engine).SetPersistentDataPath(dataFolder);
        startUp = std::make_unique<GameStartUp>(engine, std::move(content));
    }
    ~StartUpHarness() { startUp.reset(); }

    void Start() { startUp->Start(); }
    void Step() { engine.Step(FrameTime); }
    // Frames until the condition holds after a frame; false when `frames`
    // pass first.
    bool StepUntil(const std::function<bool()>& condition, int frames = 60 * 120) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            if (condition()) return true;
        }
        return false;
    }
    // Starts, accepts the terms when asked and steps until the start-up is
    // complete.
    bool StartAndAcceptTerms() {
        Start();
        return StepUntil([this] {
            if (startUp->IsWaitingForTerms() && !accepted) {
                startUp->AcceptTerms();
                accepted = true;
            }
            return startUp->IsComplete();
        });
    }

    static constexpr float FrameTime = 1.0f / 60;

    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = std::make_shared<Platform::Engine::CaptureLogSink>();
    std::shared_ptr<Cragwight::Testing::ScriptedRandom> random;
    std::unique_ptr<GameStartUp> startUp;
    bool accepted = false;
};

}  // namespace Halvex::Cragwight::Bootstrapping::Testing
