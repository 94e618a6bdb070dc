#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/IObservable.h"
#include "platform/tasks/Task.h"

namespace Halvex::SceneManagement {

// What a scene does with its other gated input while an asynchronous input
// handler runs: takes it as usual, or drops it until the run ends.
enum class InputWhileRunning : bool { Taken, Dropped };

// Sits on the first root object of every screen scene. It knows whether the
// scene accepts input now and whether it is on its way out, and it runs the
// scene's unload handlers. Input handlers subscribe where the scene is
// interactable: their events are dropped while the scene unloads and, on
// request, while an earlier asynchronous handler of the scene still runs.
//
// The registry of the roots of the scenes present hangs on the engine (it is
// the engine's state, not the program's).
class SceneRoot : public Platform::Engine::Component {
public:
    // The root of the scene that holds the object; null when that scene's
    // first root object has none. The answer is remembered per scene name
    // (a null one too) until a root of that scene is enabled.
    static SceneRoot* Get(const Platform::Engine::GameObject& object);
    static SceneRoot* Get(const Platform::Engine::Component& component) { return Get(component.GetGameObject()); }

    bool IsInteractable() const { return isInteractable; }
    bool IsUnloadingOrUnloaded() const { return isUnloadingOrUnloaded; }

    // Not interactable and unloading from now on.
    void OnBeforeSceneUnload();
    // Calls every unload handler on this object and below it, inactive ones
    // included, in the engine's order.
    void OnSceneUnload();

    // Delivers each event while the scene is interactable, drops it
    // otherwise. The caller owns the subscription.
    template <class T, class OnNext>
    Platform::Reactive::DisposablePtr SubscribeWhereSceneIsInteractable(Platform::Reactive::IObservable<T>& events,
                                                                        OnNext onNext) {
        Platform::Engine::Handle<SceneRoot> root(this);
        return events.Subscribe([root, onNext = std::move(onNext)](const T& value) mutable {
            SceneRoot* live = root.Get();
            if (live != nullptr && live->isInteractable) onNext(value);
        });
    }

    // Each event starts its own run of the asynchronous handler (nothing
    // waits for it). With InputWhileRunning::Dropped the whole scene drops
    // its gated events until the run ends; then it is interactable again
    // unless it started unloading meanwhile. A run that fails is written to
    // the engine's log and gives the scene back its input as well, so one
    // failing handler cannot leave a screen that no longer takes a touch.
    template <class T, class OnNext>
    Platform::Reactive::DisposablePtr SubscribeWhereSceneIsInteractable(Platform::Reactive::IObservable<T>& events,
                                                                        OnNext onNext, InputWhileRunning whileRunning) {
        Platform::Engine::Handle<SceneRoot> root(this);
        return events.Subscribe([root, onNext = std::move(onNext), whileRunning](const T& value) mutable {
            SceneRoot* live = root.Get();
            if (live == nullptr || !live->isInteractable) return;
            if (whileRunning == InputWhileRunning::Dropped) live->isInteractable = false;
            Platform::Tasks::Task<void> run;
            try {
                run = onNext(value);
            } catch (...) {
                run = Platform::Tasks::Task<void>::FromException(std::current_exception());
            }
            AfterRun(root, std::move(run), whileRunning).Forget();
        });
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static Platform::Tasks::Task<void> AfterRun(Platform::Engine::Handle<SceneRoot> root,
                                                Platform::Tasks::Task<void> run, InputWhileRunning whileRunning);

    bool isInteractable = true;
    // True until the root is enabled: a root not yet enabled is not "in".
    bool isUnloadingOrUnloaded = true;
    std::string registeredName;
    Platform::Reactive::DisposablePtr quitRegistration;
};

// The free forms the scene's components use.
struct SceneManagementExtensions {
    static SceneRoot* GetSceneRoot(const Platform::Engine::Component& component) { return SceneRoot::Get(component); }

    // Resolve the root of componentInScene's scene once, now; a scene without
    // a root cannot gate (NullReferenceException).
    template <class T, class OnNext>
    static Platform::Reactive::DisposablePtr SubscribeWhereSceneIsInteractable(
        Platform::Reactive::IObservable<T>& events, const Platform::Engine::Component& componentInScene,
        OnNext onNext) {
        return Require(componentInScene).SubscribeWhereSceneIsInteractable(events, std::move(onNext));
    }
    template <class T, class OnNext>
    static Platform::Reactive::DisposablePtr SubscribeWhereSceneIsInteractable(
        Platform::Reactive::IObservable<T>& events, const Platform::Engine::Component& componentInScene, OnNext onNext,
        InputWhileRunning whileRunning) {
        return Require(componentInScene).SubscribeWhereSceneIsInteractable(events, std::move(onNext), whileRunning);
    }

private:
    static SceneRoot& Require(const Platform::Engine::Component& componentInScene);
};

}  // namespace Halvex::SceneManagement
