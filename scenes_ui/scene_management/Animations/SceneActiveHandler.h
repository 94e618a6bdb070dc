#pragma once

#include "toolkit/animations/ActiveHandler.h"

namespace Halvex::SceneManagement::Animations {

// The show and hide handler of a whole screen scene: the scene manager shows
// it after the scene loads and hides it before the scene unloads.
class SceneActiveHandler : public ActiveAnimations::ActiveHandler {};

}  // namespace Halvex::SceneManagement::Animations
