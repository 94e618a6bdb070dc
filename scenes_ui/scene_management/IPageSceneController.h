#pragma once

#include <optional>
#include <string>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Event.h"
#include "scenes_ui/scene_management/IScene.h"
#include "scenes_ui/scene_management/ISceneController.h"

namespace Halvex::SceneManagement {

// The pages: exactly one is current; going back follows the history.
class IPageSceneController : public virtual ISceneController {
public:
    using PageLoadedHandler =
        std::function<void(const ScenePtr& previous, const ScenePtr& page, const std::optional<std::string>& source)>;

    // A page change has completed; the registration ends it.
    virtual Platform::Reactive::DisposablePtr AddOnPageLoaded(PageLoadedHandler handler) = 0;
    virtual void RequestPageSceneLoad(const ScenePtr& scene, const std::optional<std::string>& source) = 0;
    virtual void RequestGoBack(const std::optional<std::string>& source) = 0;
};

}  // namespace Halvex::SceneManagement
