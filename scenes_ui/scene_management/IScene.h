#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"
#include "scenes_ui/scene_management/IScreenTransition.h"

namespace Halvex::SceneManagement {

// One screen scene (page, pop-up, overlay, HUD, background): its engine
// scene's name, the flag that says whether it should be loaded now, its
// optional transitions, whether it is only hidden instead of unloaded, and a
// lookup of components inside the loaded scene.
class IScene : public virtual Platform::Runtime::Object {
public:
    // The engine scene's name, also the container key of the scene and its
    // loader.
    virtual const std::string& SceneName() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> ShouldBeLoaded() const = 0;
    virtual std::shared_ptr<IScreenTransition> HideTransition() const = 0;
    virtual std::shared_ptr<IScreenTransition> ShowTransition() const = 0;
    virtual bool NeverFullyUnload() const = 0;

    // The root objects of the loaded engine scene, in the engine's order;
    // none when it is not loaded.
    virtual std::vector<Platform::Engine::GameObject*> LoadedRootObjects() const = 0;

    // The first component that is a T in the loaded scene: each root object
    // in order, depth first below it, inactive objects included; null when
    // the scene is not loaded or holds none.
    template <class T>
    T* GetComponentInScene() const {
        for (Platform::Engine::GameObject* root : LoadedRootObjects()) {
            if (T* found = root->GetComponentInChildren<T>(Platform::Engine::IncludeInactive::Yes)) return found;
        }
        return nullptr;
    }
    template <class T>
    bool TryGetComponentInScene(T*& value) const {
        value = GetComponentInScene<T>();
        return value != nullptr;
    }
};

using ScenePtr = std::shared_ptr<IScene>;

}  // namespace Halvex::SceneManagement
