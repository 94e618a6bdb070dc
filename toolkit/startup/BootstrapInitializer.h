#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/bootstrapping/BootstrapRunner.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/reactive/Disposable.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScope.h"

// Start-up scenes:
// `LoadBootstrapScene` (first scene: loads "s_Bootstrap" single),
// `BootstrapInitializer` (in "s_Bootstrap"; a failing hide is logged with the
// component as context, cancellation is silent, destruction cancels) and
// `Presentation::BootstrapLoadingBarPresenter`. They live here, not in
// `core/bootstrapping`, so the container layer does not depend on scenes.

namespace Halvex::Bootstrapping {

// Sits in "s_Bootstrap". When it starts it shows the start-up scene's own
// loading objects, loads the loading scene additively, starts the runner with
// the start-up timeout and, once the runner reports the system bootstrapped,
// waits its delay, hides those objects, plays the loading scene's hide
// animation (the ActiveHandler on the loading scene's first root object) and
// unloads the loading scene. Destroying it cancels a pending hide.
//
// A failing hide (the loading scene has no ActiveHandler on its first root,
// say) is written to the engine's log and leaves the loading scene loaded.
class BootstrapInitializer : public Platform::Engine::Component {
public:
    // --- Editor-set fields ---
    std::shared_ptr<BootstrapRunner> bootstrapper;
    std::string loadingSceneName;
    // Between bootstrapped and hiding, in seconds of scaled game time.
    float unloadLoadingSceneDelayInSeconds = 0;
    // The start-up timeout handed to the runner.
    float badConnectionTimeoutInSeconds = 30;
    // Shown at start, hidden once start-up has completed.
    std::vector<Platform::Engine::Handle<Platform::Engine::GameObject>> deactivateOnLoaded;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Tasks::Task<void> OnIsBootstrapped(bool value);

    Platform::Reactive::DisposablePtr subscription;
    // The pending hide: a later success replaces it, destruction ends it.
    Platform::Tasks::TaskScope hide;
};

}  // namespace Halvex::Bootstrapping
