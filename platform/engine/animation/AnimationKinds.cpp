/*
 * Ties the kind name "AnimationClip" used in data files to the class that reads them.
 */
#include "platform/engine/animation/AnimationKinds.h"

#include "platform/assets/KindRegistry.h"
#include "platform/engine/animation/AnimationClip.h"

namespace Platform::Engine {

void RegisterAnimationKinds(Assets::KindRegistry& kinds) {
    kinds.Register<AnimationClip>("AnimationClip");
}

}  // namespace Platform::Engine
