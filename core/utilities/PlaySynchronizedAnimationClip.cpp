#include "core/utilities/PlaySynchronizedAnimationClip.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex {

float PlaySynchronizedAnimationClip::ClipTime(float time, float clipLength) {
    // fmod by zero would give NaN and pose the object at no valid time.
    if (!(clipLength > 0)) return 0;
    return std::fmod(time, clipLength);
}

void PlaySynchronizedAnimationClip::Update() {
    if (!animation) {
        throw Platform::Runtime::NullReferenceException("PlaySynchronizedAnimationClip '" + Name() + "' has no clip");
    }
    const float time = GetEngine().Time().ScaledTimeSinceStart();
    animation->SampleAnimation(GetGameObject(), ClipTime(time, animation->Length()));
}

}  // namespace Halvex
