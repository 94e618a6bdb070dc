#pragma once

#include <string>

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::SceneManagement {

// A controller that owns the ShouldBeLoaded flags of its scenes.
class ISceneController : public virtual Platform::Runtime::Object {
public:
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> GetIsSceneLoaded(const std::string& sceneName) = 0;
};

}  // namespace Halvex::SceneManagement
