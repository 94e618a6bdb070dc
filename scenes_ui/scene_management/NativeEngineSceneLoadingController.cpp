/*
 * Maps load and unload requests to the engine's scene system, with a set of hidden scenes in front
 * of it. The set is keyed by scene pointer, so callers must pass the same scene object each time.
 */
#include "scenes_ui/scene_management/NativeEngineSceneLoadingController.h"

#include "platform/engine/scenes/SceneSystem.h"
#include "platform/tasks/Waits.h"

namespace Halvex::SceneManagement {

using Platform::Engine::FramePhase;
using Platform::Engine::LoadSceneMode;
using Platform::Engine::SceneSystem;
using Platform::Tasks::Task;

Task<void> NativeEngineSceneLoadingController::LoadScene(const ScenePtr& scene) {
    // erase returns 1 for a hidden scene; the engine still holds it, so no engine load is started.
    if (hiddenScenes.erase(scene) > 0) return Platform::Tasks::NextFrame(FramePhase::Update);
    return Platform::Tasks::ToTask(SceneSystem::Current().LoadSceneAsync(scene->SceneName(), LoadSceneMode::Additive),
                                   FramePhase::Update);
}

Task<void> NativeEngineSceneLoadingController::UnloadScene(const ScenePtr& scene) {
    if (scene->NeverFullyUnload()) {
        hiddenScenes.insert(scene);
        return Platform::Tasks::NextFrame(FramePhase::Update);
    }
    return Platform::Tasks::ToTask(SceneSystem::Current().UnloadSceneAsync(scene->SceneName()), FramePhase::Update);
}

bool NativeEngineSceneLoadingController::IsSceneLoaded(const ScenePtr& scene) {
    // Asked first, because the engine still reports a hidden scene as loaded.
    if (hiddenScenes.contains(scene)) return false;
    return SceneSystem::Current().GetSceneByName(scene->SceneName()).IsLoaded();
}

}  // namespace Halvex::SceneManagement
