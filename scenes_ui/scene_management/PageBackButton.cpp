/*
 * Ties a button's clicks to a page controller's go-back request from enable to disable.
 */
#include "scenes_ui/scene_management/PageBackButton.h"

#include <optional>

#include "platform/runtime/Exceptions.h"

namespace Halvex::SceneManagement {

void PageBackButton::Reset() {
    button = Platform::Engine::Handle<Platform::Engine::Button>(GetComponent<Platform::Engine::Button>());
}

void PageBackButton::OnEnable() {
    if (!button || !sceneController)
        throw Platform::Runtime::NullReferenceException("'" + Name() + "' needs its button and sceneController");
    auto controller = sceneController;
    subscription = button->OnClickAsObservable()->Subscribe([controller](Platform::Runtime::Unit) {
        // The controller is read at click time, so a click follows a rebound asset and does
        // nothing while none is bound.
        if (auto pages = controller->Value()) pages->RequestGoBack(std::nullopt);
    });
}

void PageBackButton::OnDisable() {
    // Null when OnEnable threw before subscribing.
    if (subscription) subscription->Dispose();
    subscription = nullptr;
}

}  // namespace Halvex::SceneManagement
