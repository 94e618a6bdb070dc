#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenes_ui/scene_management/IScene.h"
#include "scenes_ui/scene_management/SceneUnload.h"

namespace Halvex::SceneManagement {

// The one implementation of IScene: fixed data given at construction. The
// flag is owned by whoever built the scene (a page or pop-up controller, a
// manual loader, or the game's own expression).
class Scene final : public IScene {
public:
    Scene(std::string sceneName, Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> shouldBeLoaded,
          SceneUnload unloading, std::shared_ptr<IScreenTransition> showTransition,
          std::shared_ptr<IScreenTransition> hideTransition);

    const std::string& SceneName() const override { return sceneName; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> ShouldBeLoaded() const override { return shouldBeLoaded; }
    std::shared_ptr<IScreenTransition> HideTransition() const override { return hideTransition; }
    std::shared_ptr<IScreenTransition> ShowTransition() const override { return showTransition; }
    bool NeverFullyUnload() const override { return unloading == SceneUnload::NeverFully; }

    // Asks the engine of the moment for the scene of this name.
    std::vector<Platform::Engine::GameObject*> LoadedRootObjects() const override;

private:
    std::string sceneName;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> shouldBeLoaded;
    std::shared_ptr<IScreenTransition> showTransition;
    std::shared_ptr<IScreenTransition> hideTransition;
    SceneUnload unloading;
};

}  // namespace Halvex::SceneManagement
