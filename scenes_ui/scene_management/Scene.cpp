/*
 * Builds the fixed description of a scene and looks up its root objects by name when asked,
 * keeping no engine handle between calls.
 */
#include "scenes_ui/scene_management/Scene.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::SceneManagement {

Scene::Scene(std::string sceneName, Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> shouldBeLoaded,
             SceneUnload unloading, std::shared_ptr<IScreenTransition> showTransition,
             std::shared_ptr<IScreenTransition> hideTransition)
    : sceneName(std::move(sceneName)),
      shouldBeLoaded(std::move(shouldBeLoaded)),
      showTransition(std::move(showTransition)),
      hideTransition(std::move(hideTransition)),
      unloading(unloading) {
    // The parameter of the same name has been moved from by now, so the check must read the member
    // through this.
    if (!this->shouldBeLoaded) throw Platform::Runtime::ArgumentNullException("shouldBeLoaded");
}

std::vector<Platform::Engine::GameObject*> Scene::LoadedRootObjects() const {
    Platform::Engine::Scene scene = Platform::Engine::SceneSystem::Current().GetSceneByName(sceneName);
    // A scene that is not loaded gives an empty list, so callers can loop over the result without
    // a check.
    if (!scene.IsLoaded()) return {};
    return scene.GetRootGameObjects();
}

}  // namespace Halvex::SceneManagement
