#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Handle.h"
#include "toolkit/animations/SerializableAnimation.h"
#include "toolkit/animations/serializable/ILegacyAnimation.h"

namespace Halvex::Animations {

// Plays one clip on a legacy animation component and completes after the
// clip's length in game time. It keeps no tween, so a reset has nothing to
// stop.
class PlayLegacyAnimation final : public SerializableAnimation {
public:
    // A component (it poses its own object) that implements the interface.
    Platform::Engine::Handle<ILegacyAnimation> animation;
    std::shared_ptr<ILegacyAnimationClip> animationClip;

    Platform::Engine::Routine Play(std::function<void()> onComplete) override;
    // Poses the component's object as the clip has it at 1 second (a time,
    // not the clip's length).
    void Skip() override;
    void Reset() override {}

private:
    ILegacyAnimationClip& Clip() const;
};

}  // namespace Halvex::Animations
