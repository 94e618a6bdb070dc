#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/animation/LegacyAnimation.h"

namespace Halvex {

// Starts the default clip of its clip player at a random point, so that many
// copies of one animated object do not move in step.
class RandomizeAnimationTime : public Platform::Engine::Component {
public:
    // --- Editor-set field ---
    // The clip player of the same object.
    Platform::Engine::Handle<Platform::Engine::LegacyAnimation> animation;

    // Editor reset: `animation` becomes the clip player of this object.
    void Reset();

protected:
    // On the first frame: the default clip's time becomes a uniformly random
    // value in [0, its length], drawn from the engine's global random.
    void Start() override;
};

}  // namespace Halvex
