/*
 * Turns each level change into one queued animation that lowers the buildings frame by frame,
 * opens the screen transition on the way, and puts the buildings back at their start height once
 * the transition may go on. Work on the presenter goes through a handle that is resolved again
 * after every wait, while the transition is held by a shared pointer and so outlives the
 * presenter.
 */
#include "game_presentation/buildings/BuildingLevelTransitionPresenter.h"

#include <algorithm>

#include "game/ids/ActionQueuePriorities.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"
#include "platform/tasks/Waits.h"

namespace Halvex::Cragwight::Buildings::Presentation {

using Platform::Engine::Handle;
using Platform::Tasks::Task;

void BuildingLevelTransitionPresenter::OnModelChanged(const Levels::LevelControllerPtr& levelController) {
    Handle<BuildingLevelTransitionPresenter> self(this);
    // Skips the value the property emits on subscribing, so the level already in play does not set
    // off the drills.
    ModelSubscriptions().Add(Platform::Reactive::Skip(levelController->Level(), 1)->Subscribe([this, self](int) {
        auto queue = presenterActionQueue ? presenterActionQueue->Value() : nullptr;
        if (!queue) return;
        // Captures the handle and not this, because the queue may start the action after the
        // presenter is destroyed.
        queue->Enqueue([self] { return Animate(self); }, ActionQueuePriorities::LevelTransition::BuildingAnimation)
            .Forget();
    }));
}

Task<void> BuildingLevelTransitionPresenter::Animate(Handle<BuildingLevelTransitionPresenter> self) {
    std::shared_ptr<SceneManagement::IScreenTransition> transition;
    if (BuildingLevelTransitionPresenter* presenter = self.Get()) {
        presenter->animating = true;
        presenter->SetDrills(true);
        if (presenter->levelScreenTransition) transition = presenter->levelScreenTransition->Value();
    }
    bool opened = false;
    float timer = 0;
    for (;;) {
        BuildingLevelTransitionPresenter* presenter = self.Get();
        if (presenter == nullptr || timer >= presenter->drillDuration) break;
        timer += presenter->GetEngine().Time().DeltaTime();
        const float progress = presenter->drillDuration > 0 ? timer / presenter->drillDuration : 1.0f;
        // With a drillDuration of 5 this first holds on the frame where timer passes 3.75 seconds;
        // the flag keeps later frames from opening the transition again.
        if (!opened && progress > 0.75f && transition) {
            opened = true;
            // The covering phase starts now; the drill's end lets it go on.
            transition->OpenTransition([] { return Platform::Tasks::Delay(0.5f); }).Forget();
        }
        // The clamp stops a long last frame from overshooting the end; halfway, y is -0.15 - 18 *
        // 0.5 = -9.15.
        presenter->PlaceBuildings(buildingStartPos +
                                  (buildingEndPos - buildingStartPos) * std::clamp(progress, 0.0f, 1.0f));
        co_await Platform::Tasks::NextFrame();
    }
    if (BuildingLevelTransitionPresenter* presenter = self.Get()) {
        presenter->PlaceBuildings(buildingEndPos);
        presenter->SetDrills(false);
    }
    // Stands outside the presenter checks so that a destroyed presenter does not leave the
    // transition waiting.
    if (transition) transition->MarkStartTransitionCompleted();
    if (BuildingLevelTransitionPresenter* presenter = self.Get()) {
        presenter->PlaceBuildings(buildingStartPos);
        presenter->animating = false;
    }
}

void BuildingLevelTransitionPresenter::PlaceBuildings(Platform::Engine::Vector2 position) {
    if (auto* parent = buildingParent.Get()) parent->SetPosition({position.x, position.y, 0});
}

void BuildingLevelTransitionPresenter::SetDrills(bool playing) {
    for (const auto& particles : drillParticles) {
        if (auto* live = particles.Get()) {
            if (playing)
                live->Play();
            else
                live->Stop();
        }
    }
}

}  // namespace Halvex::Cragwight::Buildings::Presentation
