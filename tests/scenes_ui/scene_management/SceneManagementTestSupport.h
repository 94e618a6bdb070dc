/*
 * Gives the scene tests a running engine, helpers that build scenes and flags, and records of what
 * happened. Registered screens are only recipes: their objects are built when the scene loads, and
 * the load and unload events then land in one list in order. Animations write to a separate
 * journal, and log messages go to a capturing sink. Nothing advances by itself, so a test requests
 * something, steps frames and then reads the records.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/UIRuntime.h"
#include "platform/reactive/ReactiveProperty.h"
#include "scenes_ui/scene_management/Animations/SceneActiveHandler.h"
#include "scenes_ui/scene_management/Scene.h"
#include "scenes_ui/scene_management/SceneRoot.h"
#include "tests/toolkit/animations/AnimationTestSupport.h"

namespace Halvex::SceneManagement::Testing {

// Outlives the engine, whose teardown may still write to it.
struct Journal {
    std::vector<std::string> journal;
};

// A fresh engine with the UI's input hook, its scene system, and the engine
// scene events written to `engineEvents` ("+name" loaded, "-name" unloaded).
struct NavigationFixture : Journal {
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    // The initializer also installs the UI runtime, so that both the sink and the input hook are
    // in place before the members below are set up.
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = [this] {
        auto sink = std::make_shared<Platform::Engine::CaptureLogSink>();
        engine.Log().AddSink(sink);
        Platform::Engine::UIRuntime::Install(engine);
        return sink;
    }();
    Platform::Engine::SceneSystem& scenes = Platform::Engine::SceneSystem::Of(engine);
    std::vector<std::string> engineEvents;
    // Declared after engineEvents, so the list exists before an event can arrive. Both handlers
    // capture this, so the fixture must not be copied or moved.
    Platform::Reactive::DisposablePtr loadedEvents =
        scenes.OnSceneLoaded().Add([this](Platform::Engine::Scene s) { engineEvents.push_back("+" + s.Name()); });
    Platform::Reactive::DisposablePtr unloadedEvents =
        scenes.OnSceneUnloaded().Add([this](Platform::Engine::Scene s) { engineEvents.push_back("-" + s.Name()); });

    struct ScreenOptions {
        bool root = true;
        bool handler = true;
        int showFrames = -1;  // -1: no animation
        int hideFrames = -1;
    };

    // A screen scene: one root object with a SceneRoot and a
    // SceneActiveHandler (each optional), the handler's animations taking
    // the given frames.
    void RegisterScreen(const std::string& name, ScreenOptions options) {
        // Name and options are captured by value because the builder runs at load time, after
        // RegisterScreen has returned.
        scenes.RegisterScene(name, [this, name, options](Platform::Engine::SceneBuilder& builder) {
            Platform::Engine::GameObject& root = builder.CreateRoot(name + "/Root");
            if (options.root) root.AddComponent<SceneRoot>();
            if (options.handler) {
                auto& handler = root.AddComponent<Animations::SceneActiveHandler>();
                // Zero still creates an animation, which then has no frames to take; only a
                // negative count leaves the handler without one.
                if (options.showFrames >= 0)
                    handler.showAnimation = std::make_shared<Halvex::Animations::Testing::FramesAnimation>(
                        options.showFrames, journal, name + ".show");
                if (options.hideFrames >= 0)
                    handler.hideAnimation = std::make_shared<Halvex::Animations::Testing::FramesAnimation>(
                        options.hideFrames, journal, name + ".hide");
            }
        });
    }
    // An overload instead of a default argument, because common compilers reject a nested struct's
    // member initializers in a default argument of the enclosing class.
    void RegisterScreen(const std::string& name) { RegisterScreen(name, ScreenOptions{}); }

    static std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> Flag(bool value = false) {
        return std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(value);
    }
    // The scene gets the flag in its read-only form; a test that wants to change it keeps its own
    // writable pointer.
    static ScenePtr MakeScene(const std::string& name, Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> flag,
                              SceneUnload unloading = SceneUnload::Fully,
                              std::shared_ptr<IScreenTransition> show = nullptr,
                              std::shared_ptr<IScreenTransition> hide = nullptr) {
        return std::make_shared<Scene>(name, std::move(flag), unloading, std::move(show), std::move(hide));
    }

    // Steps at 60 frames a second, so Frames(4) moves the engine on by about 0.067 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
    }
    // Only queues the key going down and up; a frame must follow before anything can react to it.
    void PressBack() {
        Platform::Engine::Input::Of(engine).QueueKeyDown(Platform::Engine::KeyCode::Escape);
        Platform::Engine::Input::Of(engine).QueueKeyUp(Platform::Engine::KeyCode::Escape);
    }
    bool IsLoaded(const std::string& name) { return scenes.GetSceneByName(name).IsLoaded(); }
    // Lets a test check for errors that were logged and did not reach it as exceptions.
    std::vector<std::string> Exceptions() const { return log->Messages(Platform::Engine::LogLevel::Exception); }
};

}  // namespace Halvex::SceneManagement::Testing
