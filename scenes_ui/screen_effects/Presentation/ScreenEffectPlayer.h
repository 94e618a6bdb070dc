#pragma once

#include <memory>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/animation/LegacyAnimation.h"
#include "scenes_ui/screen_effects/Presentation/ScreenEffectPlayerBase.h"

namespace Halvex::ScreenEffects::Presentation {

// Plays an animation's default clip each time its effect starts playing and
// marks the effect completed after the clip's length (or a custom duration)
// of game time.
class ScreenEffectPlayer final : public ScreenEffectPlayerBase {
public:
    // --- Editor-set fields ---
    Platform::Engine::Handle<Platform::Engine::LegacyAnimation> animation;
    bool useCustomDuration = false;
    float duration = 0;

protected:
    Platform::Engine::Routine PlayRoutine() override;
};

}  // namespace Halvex::ScreenEffects::Presentation
