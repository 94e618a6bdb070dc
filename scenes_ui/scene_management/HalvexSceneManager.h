#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "platform/tasks/Task.h"
#include "scenes_ui/scene_management/IScene.h"
#include "scenes_ui/scene_management/ISceneLoadingController.h"
#include "toolkit/action_queues/IActionQueue.h"

// Navigation:
// `IScene`/`Scene` (the component lookup is a template over the virtual
// `LoadedRootObjects`), loaders, `ScreenTransition` and its presenter,
// `HalvexSceneManager` with `NativeEngineSceneLoadingController`, `SceneRoot`
// with gated subscriptions, the page and pop-up controllers and
// `SceneManagementBootstrapper`. The back key is polled by `ListenToBackKey`
// on the engine's update stream (`Input::GetKeyDown(Escape)`), so the pop-up
// controller, initialized first, hears it first; one press does one thing (a
// press that closed the last pop-up does not also take the page back). Where
// the design leaves room:
//
// - A failed load or unload flow is logged ("Loading scene X failed" with the
//   cause inside), leaves its in-progress table and republishes the busy flag,
//   so a later flag change retries; its task still fails for an opposite flow
//   waiting on it.
// - A transition whose middle-phase work fails still plays its complete phase
//   and returns to idle before its task fails.
// - A gated asynchronous input handler that fails gives the scene its input
//   back (unless it began unloading) and its error goes to the log.
// - `SceneRoot`'s registry of roots is an engine attachment, not a static.
// - Page and pop-up flags are created on first request and recomputed in
//   creation order; a page wait is released only by its own change.

namespace Halvex::SceneManagement {

// The one object that loads and unloads screen scenes. It watches the
// ShouldBeLoaded flag of every scene and, at most once per burst of flag
// changes, reconciles them with what is loaded at the very end of the frame:
// a scene that should be loaded and is not is loaded and then shown; one that
// is loaded and should not be is hidden and then unloaded.
//
// A flow that fails (the engine refuses a load, an animation, unload handler
// or transition throws) is written to the engine's log and leaves the
// in-progress tables, so a later flag change can load or unload that scene
// again; its task still fails for an opposite flow that waits on it.
class HalvexSceneManager final : public IInitializable,
                                 public Platform::Runtime::IDisposable,
                                 public std::enable_shared_from_this<HalvexSceneManager> {
public:
    static constexpr int SceneLoadPresentationQueuePriority = 1000;

    HalvexSceneManager(std::vector<ScenePtr> scenes, std::shared_ptr<ISceneLoadingController> sceneLoadingController,
                       std::shared_ptr<ActionQueues::IActionQueue> presenterActionQueue);

    void Initialize() override;
    // Ends the flag subscriptions; flows in flight go on.
    void Dispose() override;

    // After a scene has been loaded and shown.
    Platform::Reactive::Event<ScenePtr>& OnSceneLoaded() { return onSceneLoaded; }
    // After a scene has been hidden and unloaded.
    Platform::Reactive::Event<ScenePtr>& OnSceneUnloaded() { return onSceneUnloaded; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsAnySceneLoadingOrUnloading() const {
        return isAnySceneLoadingOrUnloading;
    }

    const std::vector<ScenePtr>& Scenes() const { return scenes; }
    bool IsLoading(const std::string& sceneName) const { return scenesCurrentlyLoading.contains(sceneName); }
    bool IsUnloading(const std::string& sceneName) const { return scenesCurrentlyUnloading.contains(sceneName); }

private:
    using Task = Platform::Tasks::Task<void>;
    using Flows = std::unordered_map<std::string, Task>;

    void OnFlagChanged();
    Task UpdateScenes();
    void UpdateScene(const ScenePtr& scene);
    enum class FlowKind : bool { Unload, Load };
    void Start(Flows& table, const ScenePtr& scene, FlowKind kind);
    Task LoadFlow(ScenePtr scene);
    Task UnloadFlow(ScenePtr scene);
    Task ShowStep(ScenePtr scene);
    Task HideStep(ScenePtr scene);
    void Failed(const char* what, const std::string& name, const std::exception_ptr& error);
    void PublishBusy();
    static Task AwaitOther(const Flows& table, const std::string& name);

    const std::vector<ScenePtr> scenes;
    const std::shared_ptr<ISceneLoadingController> sceneLoadingController;
    bool isUpdatingScenesThisFrame = false;
    Flows scenesCurrentlyLoading;
    Flows scenesCurrentlyUnloading;
    Platform::Reactive::Event<ScenePtr> onSceneLoaded;
    Platform::Reactive::Event<ScenePtr> onSceneUnloaded;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isAnySceneLoadingOrUnloading;
    const std::shared_ptr<ActionQueues::IActionQueue> presenterActionQueue;
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::SceneManagement
