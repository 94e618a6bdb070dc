#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/reactive/ReactiveProperty.h"
#include "scenes_ui/scene_management/ISceneLoader.h"

namespace Halvex::SceneManagement {

// A loader that only sets its scene's flag: Load sets it true, Unload false.
class ManualSceneLoader final : public ISceneLoader {
public:
    // `isLoaded` is also the scene's ShouldBeLoaded flag.
    ManualSceneLoader(ScenePtr scene, std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isLoaded)
        : scene(std::move(scene)), isLoaded(std::move(isLoaded)) {}

    // The source is ignored.
    void Load(const std::optional<std::string>&) override { isLoaded->SetValue(true); }
    void Unload() override { isLoaded->SetValue(false); }
    ScenePtr Scene() const override { return scene; }

private:
    ScenePtr scene;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isLoaded;
};

}  // namespace Halvex::SceneManagement
