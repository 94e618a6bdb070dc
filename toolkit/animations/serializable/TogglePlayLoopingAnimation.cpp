#include "toolkit/animations/serializable/TogglePlayLoopingAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Animations {

void TogglePlayLoopingAnimation::OnModelChanged(const bool& model) {
    routine.Stop();
    if (!loopingAnimation)
        throw Platform::Runtime::NullReferenceException("The looping animation toggle has no animation");
    if (model == invertIsPlaying) {
        loopingAnimation->Stop();
        return;
    }
    // The false that a deactivation delivers cannot start a routine on the
    // now inactive object; the engine would only log the refusal.
    if (!GetGameObject().ActiveInHierarchy()) return;
    routine = StartRoutine(loopingAnimation->Play());
}

}  // namespace Halvex::Animations
