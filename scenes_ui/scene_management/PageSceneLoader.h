#pragma once

#include <memory>
#include <optional>
#include <string>

#include "scenes_ui/scene_management/ISceneLoader.h"
#include "scenes_ui/scene_management/PageSceneController.h"

namespace Halvex::SceneManagement {

// Opens a page by making it current; closing it goes back, but only while it
// is the current page.
class PageSceneLoader final : public ISceneLoader {
public:
    PageSceneLoader(std::shared_ptr<PageSceneController> controller, ScenePtr scene)
        : controller(std::move(controller)), scene(std::move(scene)) {}

    void Load(const std::optional<std::string>& source) override { controller->RequestPageSceneLoad(scene, source); }
    void Unload() override {
        if (controller->GetIsSceneLoaded(scene->SceneName())->Value()) controller->RequestGoBack(std::nullopt);
    }
    ScenePtr Scene() const override { return scene; }

private:
    std::shared_ptr<PageSceneController> controller;
    ScenePtr scene;
};

}  // namespace Halvex::SceneManagement
