#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Transform.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/tweening/Sequence.h"
#include "toolkit/animations/serializable/SerializableLoopingAnimation.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Animations {

// A pulse: the target's uniform scale eases to the low end of its range,
// then swings between the ends of the range for as long as it plays.
class SmoothScaleLoopingAnimation final : public SerializableLoopingAnimation {
public:
    Platform::Engine::Handle<Platform::Engine::Transform> target;
    float originalScale = 1.0f;
    // x: the low end, y: the high end.
    Platform::Engine::Vector2 scaleRange{0.9f, 1.1f};
    // Seconds of one swing from one end to the other.
    float duration = 2.0f;

    Platform::Engine::Routine PlayInternal() override;
    // Stops the pulse and puts the target back at its original scale.
    void Reset() override;

    const Platform::Tweening::Sequence& AnimationTween() const { return animationTween; }

    void Read(Platform::Assets::FieldReader& reader);

private:
    Platform::Tweening::Sequence animationTween;
};

}  // namespace Halvex::Animations
