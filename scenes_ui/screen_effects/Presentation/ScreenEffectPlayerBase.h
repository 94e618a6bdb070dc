#pragma once

#include <memory>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Routine.h"
#include "scenes_ui/screen_effects/IScreenEffect.h"

namespace Halvex::ScreenEffects::Presentation {

// What both effect players share: each time their effect starts playing
// (also when it already plays as they receive it), they start their play
// routine, which ends by marking the effect completed.
class ScreenEffectPlayerBase : public ReactiveAssets::ReactiveAssetReferenceComponent<IScreenEffect> {
public:
    // Starts the play routine (for editor-wired events).
    void OnPlay() { StartRoutine(PlayRoutine()); }

protected:
    void OnModelChanged(const std::shared_ptr<IScreenEffect>& effect) override {
        ModelSubscriptions().Add(effect->IsPlaying()->Subscribe([this](bool playing) {
            if (playing) OnPlay();
        }));
    }

    virtual Platform::Engine::Routine PlayRoutine() = 0;

    // The last step of every play routine.
    void MarkCurrentEffectCompleted() {
        if (const auto& effect = Model()->Value()) effect->MarkAsCompleted();
    }
};

}  // namespace Halvex::ScreenEffects::Presentation
