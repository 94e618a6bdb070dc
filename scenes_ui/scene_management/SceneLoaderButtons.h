#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "scenes_ui/scene_management/ISceneLoader.h"

namespace Halvex::SceneManagement {

// A button that opens the screen of its model's loader. Its clicks are gated
// by its scene's root: a click while its own scene hides or unloads does
// nothing.
class LoadSceneButton : public ReactiveAssets::ReactiveAssetReferenceComponent<ISceneLoader> {
public:
    Platform::Engine::Handle<Platform::Engine::Button> button;

    // The editor's reset: the base's, then the button on the same object.
    void Reset() override;

protected:
    void OnModelChanged(const std::shared_ptr<ISceneLoader>& model) override;
};

// A button that closes the screen of its model's loader, gated the same way.
class UnloadSceneButton : public ReactiveAssets::ReactiveAssetReferenceComponent<ISceneLoader> {
public:
    Platform::Engine::Handle<Platform::Engine::Button> button;

    void Reset() override;

protected:
    void OnModelChanged(const std::shared_ptr<ISceneLoader>& model) override;
};

}  // namespace Halvex::SceneManagement
