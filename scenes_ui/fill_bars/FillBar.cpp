/*
 * Shows a 0-to-1 value by placing a bar's pivot X, at once or through a tween. Enabling raises a
 * first-frame flag that a routine lowers at the end of the frame, and OnModelChanged reads it to
 * choose between a jump and a sequence.
 */
#include "scenes_ui/fill_bars/FillBar.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/tweening/Tweens.h"
#include "scenes_ui/fill_bars/FlashGraphics.h"

namespace Halvex::UI {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

void FillBar::OnValidate() {
    ReactiveAssetReferenceComponent::OnValidate();
    fillBarTransform->SetPivot({TargetPivotX(fillValue), fillBarTransform->Pivot().y});
}

void FillBar::OnEnable() {
    // Set before the base call, so a change raised from within it would already jump.
    isFirstFrameSinceEnabled = true;
    ReactiveAssetReferenceComponent::OnEnable();
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(ClearFirstFrameFlag());
}

Platform::Engine::Routine FillBar::ClearFirstFrameFlag() {
    co_yield Platform::Engine::WaitForEndOfFrame{};
    isFirstFrameSinceEnabled = false;
}

void FillBar::OnDestroy() {
    animationSequence.Kill();
}

float FillBar::TargetPivotX(float model) const {
    // With emptyPivotX 1 and fullPivotX 0, a model of 0.25 gives 1 + 0.25 * -1 = 0.75.
    return emptyPivotX + std::clamp(model, 0.0f, 1.0f) * (fullPivotX - emptyPivotX);
}

void FillBar::OnModelChanged(const float& model) {
    Platform::Engine::RectTransform& bar = *fillBarTransform;
    const float target = TargetPivotX(model);
    if (isFirstFrameSinceEnabled) {
        bar.SetPivot({target, bar.Pivot().y});
        return;
    }
    animationSequence.Kill();
    Platform::Tweening::Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::PivotXTo(bar, target, changeAnimationDuration).SetEase(Ease::OutQuad));
    detail::JoinFlashes(sequence, flashGraphics, changeAnimationDuration);
    animationSequence = sequence;
}

}  // namespace Halvex::UI
