/*
 * Starts the particle systems, skipping empty handles, then completes the effect after a single
 * wait; durations of 2 and 5 give 5.
 */
#include "scenes_ui/screen_effects/Presentation/ScreenEffectParticlesPlayer.h"

#include <algorithm>

namespace Halvex::ScreenEffects::Presentation {

Platform::Engine::Routine ScreenEffectParticlesPlayer::PlayRoutine() {
    float wait = 0;
    for (auto& system : particleSystems) {
        if (!system) continue;
        system->Play();
        wait = std::max(wait, system->main.duration);
    }
    // Replaces the longest duration outright, even when it is shorter.
    if (useCustomDuration) wait = duration;
    co_yield Platform::Engine::WaitForSeconds{wait};
    MarkCurrentEffectCompleted();
}

}  // namespace Halvex::ScreenEffects::Presentation
