/*
 * Moves the default clip's state to a random position once, at start, through the assigned clip
 * player.
 */
#include "core/utilities/RandomizeAnimationTime.h"

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Random.h"

namespace Halvex {

void RandomizeAnimationTime::Reset() {
    animation = GetComponent<Platform::Engine::LegacyAnimation>();
}

void RandomizeAnimationTime::Start() {
    Platform::Engine::AnimationState* state = animation->DefaultClipState();
    // Checked before the state's length is read below; a player may have no default clip.
    if (state == nullptr) {
        throw Platform::Runtime::NullReferenceException("The clip player of '" + Name() + "' has no default clip");
    }
    state->SetTime(GetEngine().FindOrAttach<Platform::Runtime::Random>().Range(0.0f, state->Length()));
}

}  // namespace Halvex
