#pragma once

#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/Disposable.h"
#include "scenes_ui/scene_management/IPageSceneController.h"

namespace Halvex::SceneManagement {

// A back button of a page: while enabled, each click asks the page controller
// to go back. The click is not gated by the scene's interactable state.
class PageBackButton : public Platform::Engine::Component {
public:
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<IPageSceneController>> sceneController;
    Platform::Engine::Handle<Platform::Engine::Button> button;

    // The editor's reset: the button on the same object.
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Reactive::DisposablePtr subscription;
};

}  // namespace Halvex::SceneManagement
