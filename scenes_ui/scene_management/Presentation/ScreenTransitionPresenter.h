#pragma once

#include <memory>
#include <string>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Handle.h"
#include "platform/engine/animation/LegacyAnimation.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScope.h"
#include "scenes_ui/scene_management/IScreenTransition.h"

namespace Halvex::SceneManagement::Presentation {

// Plays a transition's covering and uncovering clips and marks each phase
// completed when its clip has run its length (scaled game time). A clip the
// animation does not have is warned about and takes no time.
class ScreenTransitionPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<IScreenTransition> {
public:
    Platform::Engine::Handle<Platform::Engine::LegacyAnimation> animation;
    std::string startTransitionClip;
    std::string completeTransitionClip;

protected:
    void OnModelChanged(const std::shared_ptr<IScreenTransition>& model) override;

private:
    enum class Phase : bool { Start, Complete };
    Platform::Tasks::Task<void> PlayPhase(Phase phase, Platform::Tasks::CancellationToken token);

    // The phases playing; destroying the presenter ends them.
    Platform::Tasks::TaskScope phases;
};

}  // namespace Halvex::SceneManagement::Presentation
