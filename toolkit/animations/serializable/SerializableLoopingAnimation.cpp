/*
 * Wraps a derived class's loop with the isPlaying flag, which Play sets and Stop clears before
 * calling Reset.
 */
#include "toolkit/animations/serializable/SerializableLoopingAnimation.h"

namespace Halvex::Animations {

Platform::Engine::Routine SerializableLoopingAnimation::Play() {
    isPlaying = true;
    co_yield PlayInternal();
}

void SerializableLoopingAnimation::Stop() {
    isPlaying = false;
    Reset();
}

}  // namespace Halvex::Animations
