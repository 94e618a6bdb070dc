/*
 * Drives the start-up through the engine's scene system and learns of its progress from scene
 * events. The constructor prepares sprites and scenes and hooks the event handlers; Start then
 * loads the first scene, and the handlers keep the flags that the state queries, AcceptTerms and
 * the debug menu wait depend on. Stop ends the run once, and the destructor calls it before it
 * removes the handlers.
 */
#include "game_presentation/startup/GameStartUp.h"

#include <filesystem>
#include <utility>

#include "game/ids/SceneIds.h"
#include "game_presentation/debug/DebugMenuOpener.h"
#include "game_presentation/scenes/GameScenes.h"
#include "game_presentation/sprites/GameSprites.h"
#include "platform/engine/render/SpriteFolder.h"
#include "platform/engine/scenes/ApplicationQuit.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/SpriteAtlas.h"
#include "platform/runtime/Exceptions.h"
#include "services/terms_of_service/AcceptTermsOfServiceController.h"

namespace Halvex::Cragwight::Bootstrapping {

GameStartUp::GameStartUp(Platform::Engine::Engine& engine, std::shared_ptr<GameContent> content, Output output)
    : engine(engine), content(std::move(content)), output(std::move(output)) {
    // The parameter of the same name has been moved from, so the check must look at the member.
    if (!this->content) throw Platform::Runtime::ArgumentNullException("content");
    // The pictures the scenes and templates name, and the icons of texts,
    // come with the content.
    const std::filesystem::path sprites = this->content->Folder() / "sprites";
    Presentation::GameSprites::Of(engine).SetRoot(sprites);
    // An atlas the engine already has stays in use, and the icons are not loaded again.
    if (engine.Find<Platform::Engine::SpriteAtlas>() == nullptr)
        engine.Attach<Platform::Engine::SpriteAtlas>(Platform::Engine::Render::LoadSpriteFolder(sprites / "icons"));
    auto& scenes = Platform::Engine::SceneSystem::Of(engine);
    Scenes::RegisterGameScenes(scenes, Scenes::GameScenesContext(this->content->Runner()));
    // Hooked before Start can run, so the first scene is reported too.
    loaded = scenes.OnSceneLoaded().Add([this](Platform::Engine::Scene scene) {
        const std::string& name = scene.Name();
        // This flag and loadingSceneUnloaded are never cleared, so a completed start-up stays
        // complete, while termsShown follows its scene both ways.
        if (name == SceneIds::Pages::Empty) initialPageLoaded = true;
        if (name == Scenes::StartUpSceneNames::AcceptTerms) termsShown = true;
        loadedScenes.push_back(name);
        if (this->output) this->output("Loaded scene " + name);
    });
    unloaded = scenes.OnSceneUnloaded().Add([this](Platform::Engine::Scene scene) {
        const std::string& name = scene.Name();
        if (name == Scenes::StartUpSceneNames::Loading) loadingSceneUnloaded = true;
        if (name == Scenes::StartUpSceneNames::AcceptTerms) termsShown = false;
        if (this->output) this->output("Unloaded scene " + name);
    });
}

GameStartUp::~GameStartUp() {
    Stop();
    // These subscriptions capture this and must end before the members are destroyed.
    if (debugMenuWait) debugMenuWait->Dispose();
    if (loaded) loaded->Dispose();
    if (unloaded) unloaded->Dispose();
}

void GameStartUp::Start() {
    (void)Platform::Engine::SceneSystem::Of(engine).LoadSceneAsync(0, Platform::Engine::LoadSceneMode::Single);
}

void GameStartUp::AcceptTerms() {
    const auto& container = Runner()->Container();
    // The shown screen alone is not enough: the controller must also be in the run's container
    // before it can be fetched.
    if (!termsShown || !container || !container->HasValue<AcceptTermsOfService::AcceptTermsOfServiceController>()) {
        throw Platform::Runtime::InvalidOperationException("The start-up is not waiting for the terms of service");
    }
    container->Get<AcceptTermsOfService::AcceptTermsOfServiceController>()->SetTermsOfServiceAccepted();
}

void GameStartUp::OpenDebugMenuOnceStarted() {
    // The pointer stays set after its disposal, so later calls do nothing, even once the menu has
    // opened.
    if (debugMenuWait) return;
    debugMenuWait = engine.EveryUpdate().Subscribe([this](Platform::Runtime::Unit) {
        if (!IsComplete()) return;
        auto& scenes = Platform::Engine::SceneSystem::Of(engine);
        // Open is called on each update after completion until the scene counts as loaded; only
        // then does the wait end.
        if (scenes.GetSceneByName(Scenes::StartUpSceneNames::DebugMenu).IsLoaded()) {
            debugMenuWait->Dispose();
            return;
        }
        DebugControls::DebugMenuOpener::Open(engine, Scenes::StartUpSceneNames::DebugMenu);
    });
}

void GameStartUp::Stop() {
    if (stopped) return;
    // Set before quitting, so a call to Stop made during the quit, or the destructor's call after
    // an explicit Stop, returns at once.
    stopped = true;
    Platform::Engine::ApplicationQuit::Of(engine).Quit();
    Runner()->Reset();
    // A run stopped while it waits (for the terms, say) is kept alive by what
    // it bound into the shared assets: the awaited controller holds the run's
    // suspended steps and they hold the container with the assets. Emptying
    // the assets lets the whole run go; a later run resets them anyway.
    for (const auto& asset : Runner()->ReactiveAssets()) {
        if (asset) asset->ResetValue();
    }
}

}  // namespace Halvex::Cragwight::Bootstrapping
