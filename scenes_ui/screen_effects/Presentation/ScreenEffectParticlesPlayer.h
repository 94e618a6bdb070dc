#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "scenes_ui/screen_effects/Presentation/ScreenEffectPlayerBase.h"

namespace Halvex::ScreenEffects::Presentation {

// Plays its particle systems each time its effect starts playing and marks
// the effect completed after the longest main duration among them (or a
// custom duration) of game time.
class ScreenEffectParticlesPlayer final : public ScreenEffectPlayerBase {
public:
    // --- Editor-set fields ---
    std::vector<Platform::Engine::Handle<Platform::Engine::ParticleSystem>> particleSystems;
    bool useCustomDuration = false;
    float duration = 0;

protected:
    Platform::Engine::Routine PlayRoutine() override;
};

}  // namespace Halvex::ScreenEffects::Presentation
