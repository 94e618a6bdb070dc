/*
 * Finds the root of a scene by the scene's name, keeps that root's input flags in step with its
 * life, and gives input back after an asynchronous handler. A root enters itself in a registry
 * held by the engine when it is enabled and leaves it when it is disabled; a lookup that misses
 * asks the scene system and stores the answer. OnBeforeSceneUnload shuts the input and
 * OnSceneUnload runs the handlers; neither calls the other.
 */
#include "scenes_ui/scene_management/SceneRoot.h"

#include <unordered_map>

#include "platform/engine/scenes/ApplicationQuit.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/scene_management/ISceneUnloadHandler.h"

namespace Halvex::SceneManagement {

using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::SceneSystem;

namespace {

// The roots of the scenes present, by scene name; an empty handle is a
// remembered "this scene has none".
struct SceneRootRegistry {
    std::unordered_map<std::string, Handle<SceneRoot>> roots;
};

SceneRootRegistry& RegistryOf(Platform::Engine::Engine& engine) {
    return engine.FindOrAttach<SceneRootRegistry>();
}

}  // namespace

SceneRoot* SceneRoot::Get(const GameObject& object) {
    Platform::Engine::Engine& engine = object.GetEngine();
    SceneSystem& scenes = SceneSystem::Of(engine);
    const std::string& sceneName = scenes.SceneOf(object).Name();
    auto& roots = RegistryOf(engine).roots;
    if (auto found = roots.find(sceneName); found != roots.end()) return found->second.Get();
    std::vector<GameObject*> sceneRoots = scenes.GetSceneByName(sceneName).GetRootGameObjects();
    // Only the first root object is looked at, so a SceneRoot placed on a later one is not found
    // here.
    SceneRoot* root = sceneRoots.empty() ? nullptr : sceneRoots.front()->GetComponent<SceneRoot>();
    roots[sceneName] = Handle<SceneRoot>(root);
    return root;
}

void SceneRoot::OnBeforeSceneUnload() {
    isInteractable = false;
    isUnloadingOrUnloaded = true;
}

void SceneRoot::OnSceneUnload() {
    for (ISceneUnloadHandler* handler :
         GetComponentsInChildren<ISceneUnloadHandler>(Platform::Engine::IncludeInactive::Yes))
        handler->OnSceneUnload();
}

void SceneRoot::OnEnable() {
    // The name is kept so that OnDisable looks for the entry under the same key that was written
    // here.
    registeredName = SceneSystem::Of(GetEngine()).SceneOf(GetGameObject()).Name();
    RegistryOf(GetEngine()).roots[registeredName] = Handle<SceneRoot>(this);
    isInteractable = true;
    isUnloadingOrUnloaded = false;
    // Quitting runs the unload handlers alone: the two flags stay as they are, since
    // OnBeforeSceneUnload is not called.
    quitRegistration = Platform::Engine::ApplicationQuit::Of(GetEngine()).OnQuitting([this] { OnSceneUnload(); });
}

void SceneRoot::OnDisable() {
    auto& roots = RegistryOf(GetEngine()).roots;
    // Only its own entry: another root of the scene may have replaced it.
    if (auto found = roots.find(registeredName); found != roots.end() && found->second.Get() == this) {
        roots.erase(found);
    }
    if (quitRegistration) quitRegistration->Dispose();
    quitRegistration = nullptr;
}

// Static and given a handle, because the root may be destroyed while the run is awaited.
Platform::Tasks::Task<void> SceneRoot::AfterRun(Handle<SceneRoot> root, Platform::Tasks::Task<void> run,
                                                InputWhileRunning whileRunning) {
    std::exception_ptr failure;
    try {
        co_await run;
    } catch (...) {
        failure = std::current_exception();
    }
    if (whileRunning == InputWhileRunning::Dropped) {
        // If unloading began during the run, isUnloadingOrUnloaded is true and the scene stays
        // closed to input; otherwise it opens again. This comes before the rethrow, so a failed
        // run passes here too.
        if (SceneRoot* live = root.Get()) live->isInteractable = !live->isUnloadingOrUnloaded;
    }
    if (failure) std::rethrow_exception(failure);
}

SceneRoot& SceneManagementExtensions::Require(const Platform::Engine::Component& componentInScene) {
    SceneRoot* root = SceneRoot::Get(componentInScene);
    if (root == nullptr) {
        throw Platform::Runtime::NullReferenceException(
            "The scene of '" + componentInScene.Name() +
            "' has no SceneRoot on its first root object, so its input cannot be gated");
    }
    return *root;
}

}  // namespace Halvex::SceneManagement
