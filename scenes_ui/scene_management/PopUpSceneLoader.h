/*
 * Ties one pop-up scene and its load mode to the shared controller, so that callers holding an
 * ISceneLoader need to know neither layers nor priorities.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "scenes_ui/scene_management/ISceneLoader.h"
#include "scenes_ui/scene_management/PopUpSceneController.h"

namespace Halvex::SceneManagement {

// Opens a pop-up into its layer's stack with the loader's mode; closing
// takes it out.
class PopUpSceneLoader final : public ISceneLoader {
public:
    PopUpSceneLoader(std::shared_ptr<PopUpSceneController> controller, ScenePtr scene, LoadPopUpMode mode)
        : controller(std::move(controller)), scene(std::move(scene)), mode(mode) {}

    void Load(const std::optional<std::string>& source) override { controller->Load(scene, mode, source); }
    // Also takes out a pop-up that is still waiting behind others. If it is in no stack, the
    // controller changes no stack but still raises its unload event.
    void Unload() override { controller->Unload(scene); }
    ScenePtr Scene() const override { return scene; }
    LoadPopUpMode Mode() const { return mode; }

private:
    std::shared_ptr<PopUpSceneController> controller;
    ScenePtr scene;
    LoadPopUpMode mode;
};

}  // namespace Halvex::SceneManagement
