#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/preferences/PreferencesController.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/persistence/Application.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/sdk/auth/Authentication.h"
#include "platform/tasks/Task.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"

namespace Halvex::SignIn::Testing {

// An engine with a data folder, a captured log, the sign-in page in the
// build and the authentication stand-in answering one frame later.
class SignInFixture : public ::testing::Test {
protected:
    // The member initialisers below have run by now, so engine, folder and log can be used. The
    // scene is registered with an empty builder: it has to be loadable by name, its content does
    // not matter.
    SignInFixture() {
        Platform::Engine::Application::Of(*engine).SetPersistentDataPath(folder.Path());
        engine->Log().AddSink(log);
        Platform::Engine::SceneSystem::Of(*engine).RegisterScene("s_SignIn", [](Platform::Engine::SceneBuilder&) {});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Step(1.0f / 60.0f);
    }

    // Steps frames until the task has ended (at most `limit`).
    template <class T>
    void RunUntilDone(const Platform::Tasks::Task<T>& task, int limit = 30) {
        // Completion is tested before each step, so a finished task costs no frame.
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) Frames(1);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(task.IsCompleted()) << "still running after " << limit << " frames";
    }

    bool SignInPageLoaded() const {
        return Platform::Engine::SceneSystem::Of(*engine).GetSceneByName("s_SignIn").IsLoaded();
    }

    bool LogHas(Platform::Engine::LogLevel level, const std::string& text) const {
        for (const std::string& message : log->Messages(level)) {
            if (message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Order matters: folder is declared before engine and so outlives it, and auth is a reference
    // obtained from engine, which must exist first.
    Platform::Engine::Testing::TemporaryFolder folder;
    std::unique_ptr<Platform::Engine::Engine> engine =
        std::make_unique<Platform::Engine::Engine>(Platform::Engine::EngineSettings{.LogToStandardError = false});
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = std::make_shared<Platform::Engine::CaptureLogSink>();
    std::shared_ptr<Preferences::PreferencesController> preferences =
        std::make_shared<Preferences::PreferencesController>();
    Platform::Sdk::Auth::Authentication& auth = Platform::Sdk::Auth::Authentication::Of(*engine);
};

}  // namespace Halvex::SignIn::Testing
