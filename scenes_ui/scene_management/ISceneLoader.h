#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Object.h"
#include "scenes_ui/scene_management/IScene.h"

namespace Halvex::SceneManagement {

// The handle through which code opens and closes one screen. Loaders are
// bound in the container under their scene's name.
class ISceneLoader : public virtual Platform::Runtime::Object {
public:
    // Opens the screen; `source` is free text for analytics, or none.
    virtual void Load(const std::optional<std::string>& source) = 0;
    // Closes the screen.
    virtual void Unload() = 0;
    virtual ScenePtr Scene() const = 0;
};

// How every subsystem opens a screen: without a source.
struct SceneLoaderExtensions {
    static void Load(ISceneLoader& loader) { loader.Load(std::nullopt); }
};

}  // namespace Halvex::SceneManagement
