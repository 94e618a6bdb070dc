/*
 * Carries start-up from the loading scene to the running game. Start sets everything going and
 * subscribes to the runner's state, and each reported value becomes a coroutine run inside the
 * `hide` scope. That coroutine does the waiting and the clean-up, and OnDestroy cuts both the
 * subscription and the scope.
 */
#include "toolkit/startup/BootstrapInitializer.h"

#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/Waits.h"
#include "toolkit/animations/ActiveHandler.h"

namespace Halvex::Bootstrapping {

using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::SceneSystem;

void BootstrapInitializer::Start() {
    if (!bootstrapper) throw Platform::Runtime::NullReferenceException("BootstrapInitializer has no bootstrapper");
    for (const auto& object : deactivateOnLoaded) {
        if (GameObject* target = object.Get()) target->SetActive(true);
    }
    (void)SceneSystem::Of(GetEngine()).LoadSceneAsync(loadingSceneName, Platform::Engine::LoadSceneMode::Additive);
    bootstrapper->Initialize(Platform::Runtime::TimeSpan::FromSeconds(badConnectionTimeoutInSeconds));
    // The callback captures `this`, so the subscription must not outlive the component; OnDestroy
    // disposes it.
    subscription = bootstrapper->IsBootstrapped()->Subscribe([this](bool value) { hide.Run(OnIsBootstrapped(value)); });
}

Platform::Tasks::Task<void> BootstrapInitializer::OnIsBootstrapped(bool value) {
    // A false value returns before CancelAll, so it leaves a hide that is already pending
    // untouched.
    if (!value) co_return;
    hide.CancelAll();
    const Platform::Tasks::CancellationToken token = hide.Token();
    // The component may be destroyed while the sequence waits; the handle
    // tells, and the names it needs afterwards are its own copies.
    const Handle<BootstrapInitializer> self(this);
    const std::string sceneName = loadingSceneName;
    Platform::Engine::Engine& engine = GetEngine();
    try {
        co_await Platform::Tasks::Delay(unloadLoadingSceneDelayInSeconds, Platform::Tasks::TimeScale::Applied,
                                        Platform::Engine::FramePhase::Update, token);
        // This still reads a member after a wait. Destruction cancels the token the delay was
        // given, so a cancelled delay leaves through the catch below instead of arriving here.
        for (const auto& object : deactivateOnLoaded) {
            if (GameObject* target = object.Get()) target->SetActive(false);
        }
        SceneSystem& scenes = SceneSystem::Of(engine);
        std::vector<GameObject*> roots = scenes.GetSceneByName(sceneName).GetRootGameObjects();
        // A scene with no root objects ends in the same exception as a first root without the
        // component.
        auto* handler = roots.empty() ? nullptr : roots.front()->GetComponent<ActiveAnimations::ActiveHandler>();
        if (handler == nullptr) {
            throw Platform::Runtime::NullReferenceException("The loading scene '" + sceneName +
                                                            "' has no ActiveHandler on its first root object");
        }
        // Neither this wait nor the unload is given the token, and from here on only locals are
        // used, not members.
        co_await handler->SetActiveAsync(false, ActiveAnimations::ActiveTransition::Animate);
        co_await Platform::Tasks::ToTask(scenes.UnloadSceneAsync(sceneName));
    } catch (const Platform::Runtime::OperationCanceledException&) {
        // Cancelled by a later success or by destruction: ends silently.
    } catch (...) {
        engine.Log().Exception(std::current_exception(), self.Get());
    }
}

void BootstrapInitializer::OnDestroy() {
    // The subscription goes first, so no new value can start a hide in a scope that is already
    // disposed. It is null if Start never got as far as subscribing.
    if (subscription) subscription->Dispose();
    hide.Dispose();
}

}  // namespace Halvex::Bootstrapping
