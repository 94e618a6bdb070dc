/*
 * Connects the clicks of a button to the scene loader that is the component's model. Both
 * components work alike: Reset finds the button, and OnModelChanged subscribes to its clicks
 * through the interactability filter and keeps the subscription with those of the model.
 */
#include "scenes_ui/scene_management/SceneLoaderButtons.h"

#include "platform/runtime/Exceptions.h"
#include "scenes_ui/scene_management/SceneRoot.h"

namespace Halvex::SceneManagement {

namespace {

// The owner serves only to name the component in the exception. The button must be set before a
// model arrives, as OnModelChanged calls this first and subscribes to nothing if it throws.
Platform::Engine::Button& RequireButton(const Platform::Engine::Handle<Platform::Engine::Button>& button,
                                        const Platform::Engine::Component& owner) {
    if (!button) throw Platform::Runtime::NullReferenceException("'" + owner.Name() + "' has no button");
    return *button;
}

}  // namespace

void LoadSceneButton::Reset() {
    ReactiveAssetReferenceComponent::Reset();
    button = Platform::Engine::Handle<Platform::Engine::Button>(GetComponent<Platform::Engine::Button>());
}

void LoadSceneButton::OnModelChanged(const std::shared_ptr<ISceneLoader>& model) {
    auto clicks = RequireButton(button, *this).OnClickAsObservable();
    // The handler captures the shared pointer by value, which keeps the loader alive as long as
    // the subscription can call it.
    ModelSubscriptions().Add(SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
        *clicks, *this, [model](Platform::Runtime::Unit) { SceneLoaderExtensions::Load(*model); }));
}

void UnloadSceneButton::Reset() {
    ReactiveAssetReferenceComponent::Reset();
    button = Platform::Engine::Handle<Platform::Engine::Button>(GetComponent<Platform::Engine::Button>());
}

void UnloadSceneButton::OnModelChanged(const std::shared_ptr<ISceneLoader>& model) {
    auto clicks = RequireButton(button, *this).OnClickAsObservable();
    ModelSubscriptions().Add(SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
        *clicks, *this, [model](Platform::Runtime::Unit) { model->Unload(); }));
}

}  // namespace Halvex::SceneManagement
