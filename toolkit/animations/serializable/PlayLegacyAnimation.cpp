/*
 * Starts a clip by name on the legacy component and times the end by the clip's length, without
 * asking the component whether it still plays.
 */
#include "toolkit/animations/serializable/PlayLegacyAnimation.h"

#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Animations {

const Platform::Engine::AnimationClip& PlayLegacyAnimation::Clip() const {
    // Play and Skip both fetch the clip through here before they touch the component, so an unset
    // clip throws with nothing started or posed.
    if (!animationClip) throw Platform::Runtime::NullReferenceException("The legacy animation has no clip");
    return *animationClip;
}

Platform::Engine::Routine PlayLegacyAnimation::Play(std::function<void()> onComplete) {
    Reset();
    const Platform::Engine::AnimationClip& clip = Clip();
    animation->Play(clip.ClipName());
    co_yield Platform::Engine::WaitForSeconds{clip.Length()};
    if (onComplete) onComplete();
}

void PlayLegacyAnimation::Skip() {
    Reset();
    Clip().SampleAnimation(animation->GetGameObject(), 1.0f);
}

}  // namespace Halvex::Animations
