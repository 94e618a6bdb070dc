#pragma once

#include <unordered_set>

#include "scenes_ui/scene_management/ISceneLoadingController.h"

namespace Halvex::SceneManagement {

// Loads scenes additively and asynchronously by name on the engine of the
// moment, and keeps NeverFullyUnload scenes loaded but hidden: such a scene
// is "unloaded" by listing it in hiddenScenes (reported as not loaded) and
// "loaded" again by taking it off the list, one frame each.
class NativeEngineSceneLoadingController final : public ISceneLoadingController {
public:
    Platform::Tasks::Task<void> LoadScene(const ScenePtr& scene) override;
    Platform::Tasks::Task<void> UnloadScene(const ScenePtr& scene) override;
    bool IsSceneLoaded(const ScenePtr& scene) override;

    bool IsHidden(const ScenePtr& scene) const { return hiddenScenes.contains(scene); }

private:
    std::unordered_set<ScenePtr> hiddenScenes;
};

}  // namespace Halvex::SceneManagement
