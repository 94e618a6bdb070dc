#pragma once

#include <memory>
#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/levels/ILevelController.h"
#include "platform/engine/Handle.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Transform.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/tasks/Task.h"
#include "scenes_ui/scene_management/IScreenTransition.h"
#include "toolkit/action_queues/IActionQueue.h"

namespace Halvex::Cragwight::Buildings::Presentation {

// At every change of level the buildings drill down into the new mine: the
// drills play while the buildings sink, the level transition covers the
// screen for the last quarter, and only then, through the presenter action
// queue, does the mine regenerate behind it.
class BuildingLevelTransitionPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Levels::ILevelController> {
public:
    static constexpr Platform::Engine::Vector2 buildingStartPos{0, -0.15f};
    static constexpr Platform::Engine::Vector2 buildingEndPos{0, -18.15f};

    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<SceneManagement::IScreenTransition>> levelScreenTransition;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<ActionQueues::IActionQueue>> presenterActionQueue;
    std::vector<Platform::Engine::Handle<Platform::Engine::ParticleSystem>> drillParticles;
    Platform::Engine::Handle<Platform::Engine::Transform> buildingParent;
    float drillDuration = 5;

    bool IsAnimating() const { return animating; }

protected:
    void OnModelChanged(const Levels::LevelControllerPtr& levelController) override;

private:
    // The queued animation. It holds the presenter by handle: a presenter
    // destroyed meanwhile ends the animation at once (so the queue goes on),
    // uncovering the screen if the transition was opened.
    static Platform::Tasks::Task<void> Animate(Platform::Engine::Handle<BuildingLevelTransitionPresenter> self);
    void PlaceBuildings(Platform::Engine::Vector2 position);
    void SetDrills(bool playing);

    bool animating = false;
};

}  // namespace Halvex::Cragwight::Buildings::Presentation
