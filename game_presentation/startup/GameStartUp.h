#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game_presentation/startup/GameContent.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/Disposable.h"

namespace Halvex::Cragwight::Bootstrapping {

// The game's start-up road, as a program runs it: it registers every scene
// of the build over the content's runner, reports each scene the engine
// loads or unloads ("Loaded scene <name>" / "Unloaded scene <name>") and
// loads the first scene of the build, whose chain starts the runner. It is
// complete once the initial page is loaded and the loading scene has been
// hidden and unloaded; on a first launch the terms screen waits for the
// player in between.
class GameStartUp {
public:
    using Output = std::function<void(const std::string& line)>;

    GameStartUp(Platform::Engine::Engine& engine, std::shared_ptr<GameContent> content, Output output = {});
    ~GameStartUp();
    GameStartUp(const GameStartUp&) = delete;
    GameStartUp& operator=(const GameStartUp&) = delete;

    void Start();
    bool IsComplete() const { return initialPageLoaded && loadingSceneUnloaded; }
    // Whether the terms screen is shown (the run waits for the player).
    bool IsWaitingForTerms() const { return termsShown; }
    // Accepts the terms as the terms screen's accept button does;
    // InvalidOperationException while the start-up is not waiting for them.
    void AcceptTerms();

    // Every scene loaded so far, in order.
    const std::vector<std::string>& LoadedScenes() const { return loadedScenes; }
    const std::shared_ptr<GameContent>& Content() const { return content; }
    const std::shared_ptr<ProjectBootstrapRunner>& Runner() const { return content->Runner(); }

    // Opens the debug menu as soon as the start-up is complete and no scene
    // is on its way (at once when it already is).
    void OpenDebugMenuOnceStarted();

    // Ends the run: quits the application and resets the runner, whose
    // container disposes what the run made.
    void Stop();

private:
    Platform::Engine::Engine& engine;
    std::shared_ptr<GameContent> content;
    Output output;
    Platform::Reactive::DisposablePtr loaded;
    Platform::Reactive::DisposablePtr unloaded;
    Platform::Reactive::DisposablePtr debugMenuWait;
    std::vector<std::string> loadedScenes;
    bool initialPageLoaded = false;
    bool loadingSceneUnloaded = false;
    bool termsShown = false;
    bool stopped = false;
};

}  // namespace Halvex::Cragwight::Bootstrapping
