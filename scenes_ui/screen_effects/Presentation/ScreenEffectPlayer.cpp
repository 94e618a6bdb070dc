#include "scenes_ui/screen_effects/Presentation/ScreenEffectPlayer.h"

#include "platform/engine/Engine.h"

namespace Halvex::ScreenEffects::Presentation {

Platform::Engine::Routine ScreenEffectPlayer::PlayRoutine() {
    float wait = duration;
    Platform::Engine::AnimationState* clip = nullptr;
    if (animation) {
        // Asked first, so a missing clip is warned about once, below.
        clip = animation->DefaultClipState();
        if (clip != nullptr) animation->Play();
    }
    if (!useCustomDuration) {
        wait = clip != nullptr ? clip->Length() : 0;
        // Completing anyway keeps whoever awaits the effect from hanging.
        if (clip == nullptr)
            GetEngine().Log().Warning("ScreenEffectPlayer has no default clip to play; the effect ends at once", this);
    }
    co_yield Platform::Engine::WaitForSeconds{wait};
    MarkCurrentEffectCompleted();
}

}  // namespace Halvex::ScreenEffects::Presentation
