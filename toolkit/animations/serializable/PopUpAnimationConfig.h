#pragma once

#include <utility>

#include "platform/assets/Asset.h"
#include "platform/tweening/AnimationCurve.h"

namespace Halvex::Animations {

// The shared tuning of pop-up scale animations: how long they take and the
// scale they pass through (the curve from its time 0 to its last key).
class PopUpAnimationConfig final : public Platform::Assets::Asset {
public:
    float Duration() const { return duration; }
    const Platform::Tweening::AnimationCurve& ScalingCurve() const { return scalingCurve; }

    void SetDuration(float value) { duration = value; }
    void SetScalingCurve(Platform::Tweening::AnimationCurve value) { scalingCurve = std::move(value); }

    void Read(Platform::Assets::FieldReader& reader) override;

private:
    float duration = 0.0f;
    Platform::Tweening::AnimationCurve scalingCurve;
};

}  // namespace Halvex::Animations
