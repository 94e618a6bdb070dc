#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Handle.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/LegacyAnimation.h"
#include "toolkit/animations/SerializableAnimation.h"

namespace Halvex::Animations {

// Plays one clip on a legacy animation component and completes after the
// clip's length in game time. It keeps no tween, so a reset has nothing to
// stop.
class PlayLegacyAnimation final : public SerializableAnimation {
public:
    // The player (it poses its own object); it must hold the clip under the
    // clip's name.
    Platform::Engine::Handle<Platform::Engine::LegacyAnimation> animation;
    std::shared_ptr<const Platform::Engine::AnimationClip> animationClip;

    Platform::Engine::Routine Play(std::function<void()> onComplete) override;
    // Poses the component's object as the clip has it at 1 second (a time,
    // not the clip's length).
    void Skip() override;
    void Reset() override {}

private:
    const Platform::Engine::AnimationClip& Clip() const;
};

}  // namespace Halvex::Animations
