/*
 * Moves a bar's pivot X to follow a float, taking a time looked up from the distance to travel.
 * OnModelChanged settles visibility first, then maps the model to a pivot, then picks between a
 * jump and a sequence.
 */
#include "scenes_ui/fill_bars/FillBarReactiveFloatProperty.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/Exceptions.h"
#include "platform/tweening/Tweens.h"
#include "scenes_ui/fill_bars/FlashGraphics.h"

namespace Halvex::UI {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

void FillBarReactiveFloatProperty::OnEnable() {
    ReactiveAssetReferenceComponent::OnEnable();
    setSinceEnabled = false;
}

void FillBarReactiveFloatProperty::OnDestroy() {
    animationSequence.Kill();
}

void FillBarReactiveFloatProperty::OnModelChanged(const float& model) {
    // Tests the raw model, before any mapping. Returning here leaves setSinceEnabled alone, so the
    // first lower value after enabling still jumps.
    if (model >= 1.0f && hideIfFull) {
        if (!visuals)
            throw Platform::Runtime::InvalidOperationException(
                "A fill bar that hides when full needs its visuals assigned");
        visuals->SetActive(false);
        return;
    }
    if (Platform::Engine::GameObject* shown = visuals.Get(); shown != nullptr && !shown->ActiveSelf())
        shown->SetActive(true);

    Platform::Engine::RectTransform& bar = *fillBarTransform;
    // Clamped after the mapping, so a curve that overshoots cannot push the pivot past its ends.
    const float fill = std::clamp(overrideMapping ? mappingCurve.Evaluate(model) : model, 0.0f, 1.0f);
    const float target = emptyPivotX + fill * (fullPivotX - emptyPivotX);
    // Measured from where the bar stands now, even mid-animation: from 0.2 to a target of 0.7 the
    // curve is read at 0.5.
    float duration = changeAnimationCurveByDelta.Evaluate(std::abs(target - bar.Pivot().x));
    if (!setSinceEnabled) {
        setSinceEnabled = true;
        duration = 0.0f;
    }

    animationSequence.Kill();
    // Not at least the smallest positive float (NaN included): no animation.
    if (!(duration >= std::numeric_limits<float>::denorm_min())) {
        bar.SetPivot({target, bar.Pivot().y});
        return;
    }
    Platform::Tweening::Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::PivotXTo(bar, target, duration).SetEase(Ease::OutQuad));
    detail::JoinFlashes(sequence, flashGraphics, duration * 2.0f);
    animationSequence = sequence;
}

}  // namespace Halvex::UI
