/*
 * Turns the engine's per-frame update stream into back key callbacks; disposing the returned
 * subscription ends them.
 */
#include "scenes_ui/scene_management/BackKey.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Input.h"

namespace Halvex::SceneManagement {

Platform::Reactive::DisposablePtr ListenToBackKey(Platform::Engine::Engine& engine, std::function<void()> onPressed) {
    // Kept as a raw pointer, so the engine's input must outlive the subscription.
    Platform::Engine::Input* input = &Platform::Engine::Input::Of(engine);
    return engine.EveryUpdate().Subscribe([input, onPressed = std::move(onPressed)](Platform::Runtime::Unit) {
        if (input->GetKeyDown(Platform::Engine::KeyCode::Escape)) onPressed();
    });
}

}  // namespace Halvex::SceneManagement
