#pragma once

#include <functional>

#include "platform/reactive/Disposable.h"

namespace Platform::Engine {
class Engine;
}

namespace Halvex::SceneManagement {

// Runs `onPressed` in every frame in which the back key (Escape) went down,
// polled once per frame on the engine's update stream, in the order the
// listeners were started.
Platform::Reactive::DisposablePtr ListenToBackKey(Platform::Engine::Engine& engine, std::function<void()> onPressed);

}  // namespace Halvex::SceneManagement
