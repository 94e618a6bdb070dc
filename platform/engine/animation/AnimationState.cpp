/*
 * Tracks the playback time of one clip, moving it by signed steps and keeping it within the clip
 * according to the wrap mode. Advance returns false once a clip that does not loop reaches either
 * end.
 */
#include "platform/engine/animation/AnimationState.h"

#include <cmath>

#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

// The clip must not be null; this->clip is needed because the parameter has been moved from.
AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name(std::move(name)), clip(std::move(clip)), wrapMode(this->clip->GetWrapMode()) {}

void AnimationState::SetTime(float seconds) {
    if (!std::isfinite(seconds)) throw Runtime::ArgumentException("An animation state's time must be finite");
    time = seconds;
}

float AnimationState::NormalizedTime() const {
    const float length = Length();
    return length > 0 ? time / length : 0.0f;
}

void AnimationState::SetSpeed(float value) {
    if (!std::isfinite(value)) throw Runtime::ArgumentException("An animation state's speed must be finite");
    speed = value;
}

bool AnimationState::Advance(float delta) {
    const float length = Length();
    time += delta;
    if (wrapMode == WrapMode::Loop) {
        // A clip without length has one pose: there is nothing to wrap into.
        if (!(length > 0)) {
            time = 0;
            return true;
        }
        // With length 2, 2.2 wraps to 0.2. fmod keeps the sign, so -0.2 stays negative and the
        // next line lifts it to 1.8.
        time = std::fmod(time, length);
        if (time < 0) time += length;
        return true;
    }
    if (time >= length) {
        time = length;
        return false;
    }
    if (time < 0) {
        time = 0;
        return false;
    }
    return true;
}

}  // namespace Platform::Engine
