/*
 * Brings the loaded screen scenes in line with their ShouldBeLoaded flags. A flag change queues
 * one update pass, which waits for the end of the frame, compares each scene's flag with its
 * loaded state and starts a load or unload flow where they differ. Two tables hold the flows in
 * progress by scene name: they stop a second flow of the same kind, let a flow wait for the
 * opposite one and give the busy flag its value. A flow that succeeds checks the flag again, since
 * it may have turned meanwhile. Running passes and flows keep the manager alive.
 */
#include "scenes_ui/scene_management/HalvexSceneManager.h"

#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Waits.h"
#include "scenes_ui/scene_management/Animations/SceneActiveHandler.h"
#include "scenes_ui/scene_management/SceneRoot.h"

namespace Halvex::SceneManagement {

using Platform::Engine::FramePhase;

namespace {

// Waits for a task whose failure has been reported where it happened.
Platform::Tasks::Task<void> Observed(Platform::Tasks::Task<void> task) {
    // Swallowing the failure here keeps Forget from meeting an error already reported.
    try {
        co_await task;
    } catch (...) {
    }
}

}  // namespace

HalvexSceneManager::HalvexSceneManager(std::vector<ScenePtr> scenes,
                                       std::shared_ptr<ISceneLoadingController> sceneLoadingController,
                                       std::shared_ptr<ActionQueues::IActionQueue> presenterActionQueue)
    : scenes(std::move(scenes)),
      sceneLoadingController(std::move(sceneLoadingController)),
      isAnySceneLoadingOrUnloading(std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false)),
      presenterActionQueue(std::move(presenterActionQueue)) {
    // Checked through this->, since the parameters of the same names have been moved from.
    if (!this->sceneLoadingController) throw Platform::Runtime::ArgumentNullException("sceneLoadingController");
    if (!this->presenterActionQueue) throw Platform::Runtime::ArgumentNullException("presenterActionQueue");
    for (const auto& scene : this->scenes) {
        if (!scene) throw Platform::Runtime::ArgumentNullException("scenes");
    }
}

void HalvexSceneManager::Initialize() {
    std::weak_ptr<HalvexSceneManager> weak = weak_from_this();
    for (const auto& scene : scenes) {
        // A flag delivers its current value here, so the first one already
        // asks for an update.
        disposables.Add(scene->ShouldBeLoaded()->Subscribe([weak](bool) {
            if (auto self = weak.lock()) self->OnFlagChanged();
        }));
    }
    // With an empty scene list no flag has asked for an update, so the pass is started directly.
    if (!isUpdatingScenesThisFrame) UpdateScenes().Forget();
}

void HalvexSceneManager::Dispose() {
    // An update already queued still runs if the manager is alive by then.
    disposables.Clear();
}

void HalvexSceneManager::OnFlagChanged() {
    // Three flags flipped before the pass reads them share one queue entry: the first sets
    // isUpdatingScenesThisFrame and the other two return here.
    if (isUpdatingScenesThisFrame) return;
    isUpdatingScenesThisFrame = true;
    // Weak: the queue outlives its entries' owners, and a strong reference
    // here would tie the manager and its queue in a cycle until the entry ran.
    std::weak_ptr<HalvexSceneManager> weak = weak_from_this();
    // The queue reports a failing entry itself.
    Observed(presenterActionQueue->Enqueue(
                 [weak]() -> Task {
                     if (auto self = weak.lock()) return self->UpdateScenes();
                     return Platform::Tasks::CompletedTask();
                 },
                 SceneLoadPresentationQueuePriority))
        .Forget();
}

Platform::Tasks::Task<void> HalvexSceneManager::UpdateScenes() {
    auto self = shared_from_this();
    // Busy is set before the wait, so observers see it from the start of the pass, ahead of the
    // flows it starts.
    isAnySceneLoadingOrUnloading->SetValue(true);
    co_await Platform::Tasks::Yield(FramePhase::LastPostLateUpdate);
    try {
        for (const auto& scene : scenes) UpdateScene(scene);
    } catch (...) {
        // A later flag change must still be able to ask for an update.
        isUpdatingScenesThisFrame = false;
        throw;
    }
    isUpdatingScenesThisFrame = false;
    PublishBusy();
}

// A flag that turns false during the show animation finds the scene loaded, so an unload flow
// starts and waits for the load flow. If it turns false before the engine has loaded the scene,
// neither branch applies, and the recheck at the end of LoadFlow deals with it.
void HalvexSceneManager::UpdateScene(const ScenePtr& scene) {
    const bool loaded = sceneLoadingController->IsSceneLoaded(scene);
    const bool should = scene->ShouldBeLoaded()->Value();
    const std::string& name = scene->SceneName();
    if (should && !loaded && !scenesCurrentlyLoading.contains(name)) {
        Start(scenesCurrentlyLoading, scene, FlowKind::Load);
    } else if (loaded && !should && !scenesCurrentlyUnloading.contains(name)) {
        Start(scenesCurrentlyUnloading, scene, FlowKind::Unload);
    }
}

void HalvexSceneManager::Start(Flows& table, const ScenePtr& scene, FlowKind kind) {
    const std::string name = scene->SceneName();
    // Reserved before the flow starts: a flow takes its name out when it
    // ends, which may happen before it returns here.
    table.emplace(name, Task());
    Task flow = kind == FlowKind::Load ? LoadFlow(scene) : UnloadFlow(scene);
    // If the flow has already ended, its name is gone and nothing is stored; otherwise the empty
    // placeholder gets the task an opposite flow can wait on.
    if (auto entry = table.find(name); entry != table.end() && !entry->second.IsValid()) entry->second = flow;
    Observed(flow).Forget();
}

Platform::Tasks::Task<void> HalvexSceneManager::AwaitOther(const Flows& table, const std::string& name) {
    auto entry = table.find(name);
    if (entry == table.end() || !entry->second.IsValid()) co_return;
    // Copied, because the other flow erases its table entry before it completes. A failure of that
    // flow is rethrown by the co_await and fails the waiting one too.
    Task other = entry->second;
    co_await other;
}

Platform::Tasks::Task<void> HalvexSceneManager::LoadFlow(ScenePtr scene) {
    auto self = shared_from_this();
    const std::string name = scene->SceneName();
    bool listed = true;
    std::exception_ptr failure;
    try {
        co_await AwaitOther(scenesCurrentlyUnloading, name);
        if (auto transition = scene->ShowTransition()) {
            // Named first: a capturing lambda inside a co_await expression is
            // destroyed twice by GCC 12.
            Task opened = transition->OpenTransition([self, scene] { return self->ShowStep(scene); });
            co_await opened;
        } else {
            co_await ShowStep(scene);
        }
        Animations::SceneActiveHandler* handler = nullptr;
        if (scene->TryGetComponentInScene(handler))
            co_await handler->SetActiveAsync(true, ActiveAnimations::ActiveTransition::Animate);
        // Leaves the table before the event, so observers find IsLoading false; listed tells the
        // failure path that the entry is already gone.
        scenesCurrentlyLoading.erase(name);
        listed = false;
        onSceneLoaded.Raise(scene);
        if (!scene->ShouldBeLoaded()->Value()) UpdateScenes().Forget();
        // While a requested pass is pending, busy is left for that pass to publish.
        if (!isUpdatingScenesThisFrame) PublishBusy();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (listed) scenesCurrentlyLoading.erase(name);
        Failed("Loading", name, failure);
        std::rethrow_exception(failure);
    }
}

Platform::Tasks::Task<void> HalvexSceneManager::UnloadFlow(ScenePtr scene) {
    auto self = shared_from_this();
    const std::string name = scene->SceneName();
    bool listed = true;
    std::exception_ptr failure;
    try {
        co_await AwaitOther(scenesCurrentlyLoading, name);
        if (auto transition = scene->HideTransition()) {
            Task opened = transition->OpenTransition([self, scene] { return self->HideStep(scene); });
            co_await opened;
        } else {
            co_await HideStep(scene);
        }
        scenesCurrentlyUnloading.erase(name);
        listed = false;
        onSceneUnloaded.Raise(scene);
        // The flag may have turned true while the scene still counted as loaded, when UpdateScene
        // had nothing to start.
        if (scene->ShouldBeLoaded()->Value()) UpdateScenes().Forget();
        if (!isUpdatingScenesThisFrame) PublishBusy();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (listed) scenesCurrentlyUnloading.erase(name);
        Failed("Unloading", name, failure);
        std::rethrow_exception(failure);
    }
}

Platform::Tasks::Task<void> HalvexSceneManager::ShowStep(ScenePtr scene) {
    auto self = shared_from_this();
    co_await sceneLoadingController->LoadScene(scene);
    co_await Platform::Tasks::Yield(FramePhase::LastPostLateUpdate);
}

Platform::Tasks::Task<void> HalvexSceneManager::HideStep(ScenePtr scene) {
    auto self = shared_from_this();
    SceneRoot* root = nullptr;
    Platform::Engine::Handle<SceneRoot> foundRoot;
    if (scene->TryGetComponentInScene(root)) {
        // The hide animation may span frames in which the root is destroyed, so the handle is
        // asked again before OnSceneUnload.
        foundRoot = Platform::Engine::Handle<SceneRoot>(root);
        root->OnBeforeSceneUnload();
    }
    Animations::SceneActiveHandler* handler = nullptr;
    if (scene->TryGetComponentInScene(handler))
        co_await handler->SetActiveAsync(false, ActiveAnimations::ActiveTransition::Animate);
    if (SceneRoot* live = foundRoot.Get()) live->OnSceneUnload();
    co_await sceneLoadingController->UnloadScene(scene);
}

// Callers take the name out of the table first, so the busy flag no longer counts the failed flow.
// Without a current engine nothing is logged.
void HalvexSceneManager::Failed(const char* what, const std::string& name, const std::exception_ptr& error) {
    if (!isUpdatingScenesThisFrame) PublishBusy();
    if (auto* engine = Platform::Engine::Engine::Current()) {
        engine->Log().Exception(std::make_exception_ptr(
            Platform::Runtime::InvalidOperationException(std::string(what) + " scene " + name + " failed", error)));
    }
}

void HalvexSceneManager::PublishBusy() {
    isAnySceneLoadingOrUnloading->SetValue(!scenesCurrentlyLoading.empty() || !scenesCurrentlyUnloading.empty());
}

}  // namespace Halvex::SceneManagement
