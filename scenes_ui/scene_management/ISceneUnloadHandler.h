#pragma once

#include "platform/runtime/Object.h"

namespace Halvex::SceneManagement {

// A component that has work to do when its scene is about to be unloaded
// (or the application quits).
class ISceneUnloadHandler : public virtual Platform::Runtime::Object {
public:
    virtual void OnSceneUnload() = 0;
};

}  // namespace Halvex::SceneManagement
