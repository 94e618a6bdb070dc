/*
 * Swings a transform's uniform scale back and forth between the two values of scaleRange, using
 * one sequence kept in animationTween. Reset kills that sequence and puts originalScale back.
 */
#include "toolkit/animations/serializable/SmoothScaleLoopingAnimation.h"

#include "core/reactive_assets/AuthoredValue.h"
#include "platform/assets/FieldReader.h"
#include "platform/tweening/Tweens.h"

namespace Halvex::Animations {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

Platform::Engine::Routine SmoothScaleLoopingAnimation::PlayInternal() {
    // Playing again first ends the earlier sequence, so two never drive the same scale.
    animationTween.Kill();
    Platform::Tweening::Sequence sequence = Tweens::NewSequence();
    Platform::Engine::Transform& scaled = *target;
    // A lead-in brings the scale to scaleRange.x in half the duration, and is left out when x is
    // already there. With range (0.9, 1.1), duration 1 and scale 1, it takes 0.5 s to reach 0.9,
    // then 1 s for each swing between 0.9 and 1.1.
    if (scaled.LocalScale().x != scaleRange.x)
        sequence.Append(Tweens::ScaleTo(scaled, scaleRange.x, duration * 0.5f).SetEase(Ease::InOutQuad));
    sequence.Append(Tweens::ScaleTo(scaled, scaleRange.y, duration)
                        .SetEase(Ease::InOutQuad)
                        .SetLoops(-1, Platform::Tweening::LoopType::Yoyo));
    animationTween = sequence;
    co_yield sequence.WaitForCompletion();
}

void SmoothScaleLoopingAnimation::Reset() {
    animationTween.Kill();
    animationTween = Platform::Tweening::Sequence();
    // Without a target there is no scale to restore, and only the tween is ended.
    if (auto* scaled = target.Get())
        scaled->SetLocalScale(Platform::Engine::Vector3{originalScale, originalScale, originalScale});
}

void SmoothScaleLoopingAnimation::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("originalScale", originalScale);
    ReactiveAssets::AuthoredFields<Platform::Engine::Vector2> range{scaleRange};
    reader.Read("scaleRange", range);
    reader.Read("duration", duration);
}

}  // namespace Halvex::Animations
