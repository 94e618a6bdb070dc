#pragma once

#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"
#include "scenes_ui/scene_management/IScene.h"

namespace Halvex::SceneManagement {

// What the scene manager asks of the engine's scenes.
class ISceneLoadingController : public virtual Platform::Runtime::Object {
public:
    virtual Platform::Tasks::Task<void> LoadScene(const ScenePtr& scene) = 0;
    virtual Platform::Tasks::Task<void> UnloadScene(const ScenePtr& scene) = 0;
    virtual bool IsSceneLoaded(const ScenePtr& scene) = 0;
};

}  // namespace Halvex::SceneManagement
