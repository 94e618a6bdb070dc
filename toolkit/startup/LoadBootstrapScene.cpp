#include "toolkit/startup/LoadBootstrapScene.h"

#include "platform/engine/scenes/SceneSystem.h"

namespace Halvex::Bootstrapping {

void LoadBootstrapScene::Start() {
    // Not awaited: the load replaces this scene, so nothing here would go on.
    (void)Platform::Engine::SceneSystem::Of(GetEngine())
        .LoadSceneAsync(BootstrapSceneName, Platform::Engine::LoadSceneMode::Single);
}

}  // namespace Halvex::Bootstrapping
