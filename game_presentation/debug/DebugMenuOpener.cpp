/*
 * Loads the debug menu scene on top of the open ones or unloads it, asking the scene system for
 * its state each time instead of keeping a flag.
 */
#include "game_presentation/debug/DebugMenuOpener.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/Input.h"

namespace Halvex::Cragwight::DebugControls {

void DebugMenuOpener::Open(Platform::Engine::Engine& engine, const std::string& sceneName) {
    auto& scenes = Platform::Engine::SceneSystem::Of(engine);
    const Platform::Engine::Scene scene = scenes.GetSceneByName(sceneName);
    // The pending count is not tied to this scene, so a call made during another scene's load is
    // dropped, not queued.
    if (!scene.IsValid() || scene.IsLoaded() || scenes.PendingOperationCount() > 0) return;
    (void)scenes.LoadSceneAsync(sceneName, Platform::Engine::LoadSceneMode::Additive);
}

void DebugMenuOpener::Toggle(Platform::Engine::Engine& engine, const std::string& sceneName) {
    auto& scenes = Platform::Engine::SceneSystem::Of(engine);
    const Platform::Engine::Scene scene = scenes.GetSceneByName(sceneName);
    // A second key press while the menu is still loading or unloading is ignored, so the two
    // operations cannot overlap.
    if (!scene.IsValid() || scenes.PendingOperationCount() > 0) return;
    if (scene.IsLoaded())
        (void)scenes.UnloadSceneAsync(sceneName);
    else
        (void)scenes.LoadSceneAsync(sceneName, Platform::Engine::LoadSceneMode::Additive);
}

void DebugMenuOpener::Update() {
    if (Platform::Engine::Input::Of(GetEngine()).GetKeyDown(key)) Toggle(GetEngine(), sceneName);
}

}  // namespace Halvex::Cragwight::DebugControls
