#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/animation/AnimationClip.h"

namespace Halvex {

// Samples a looping clip on its object at the game time since start modulo
// the clip's length, once per frame, so every instance shows the same phase.
class PlaySynchronizedAnimationClip : public Platform::Engine::Component {
public:
    // --- Editor-set field ---
    std::shared_ptr<const Platform::Engine::AnimationClip> animation;

    // The clip time for a game time: `time` modulo the clip's length; a clip
    // without length is held at 0.
    static float ClipTime(float time, float clipLength);

protected:
    void Update() override;
};

}  // namespace Halvex
