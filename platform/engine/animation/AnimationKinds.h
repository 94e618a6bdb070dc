#pragma once

namespace Platform::Assets {
class KindRegistry;
}

namespace Platform::Engine {

// The "AnimationClip" asset kind.
void RegisterAnimationKinds(Assets::KindRegistry& kinds);

}  // namespace Platform::Engine
