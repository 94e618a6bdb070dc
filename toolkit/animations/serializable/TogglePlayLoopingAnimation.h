#pragma once

#include <memory>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/RoutineHandle.h"
#include "toolkit/animations/serializable/SerializableLoopingAnimation.h"

namespace Halvex::Animations {

// Plays a looping animation while its bool model differs from
// invertIsPlaying, and stops it otherwise.
class TogglePlayLoopingAnimation : public ReactiveAssets::ReactiveAssetReferenceComponent<bool> {
public:
    bool invertIsPlaying = false;
    std::shared_ptr<SerializableLoopingAnimation> loopingAnimation;

    const Platform::Engine::RoutineHandle& StartedRoutine() const { return routine; }

protected:
    void OnModelChanged(const bool& model) override;

private:
    Platform::Engine::RoutineHandle routine;
};

}  // namespace Halvex::Animations
