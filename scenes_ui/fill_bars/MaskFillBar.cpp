/*
 * Animates a rect's width to follow a 0-to-1 value and keeps its height. The running sequence is
 * killed first, so the next one starts from the width reached so far.
 */
#include "scenes_ui/fill_bars/MaskFillBar.h"

#include <algorithm>
#include <cmath>

#include "platform/tweening/Tweens.h"

namespace Halvex::UI {

using Platform::Tweening::Tweens;

void MaskFillBar::OnModelChanged(const float& model) {
    sequence.Kill();
    Platform::Engine::RectTransform& rect = *target;
    const float span = widthRange.y - widthRange.x;
    const float width = widthRange.x + std::clamp(model, 0.0f, 1.0f) * span;
    const Platform::Engine::Vector2 size = rect.SizeDelta();
    // A range without span has nothing to move across: no share of it moved.
    const float share = span == 0.0f ? 0.0f : std::abs(size.x - width) / span;
    // With widths 0 to 200, going from 50 to 150 reads the curve at 100 / 200 = 0.5.
    const float duration = durationByDelta.Evaluate(share);
    Platform::Tweening::Sequence next = Tweens::NewSequence();
    next.Append(Tweens::SizeDeltaTo(rect, {width, size.y}, duration).SetEase(Platform::Tweening::Ease::OutCubic));
    sequence = next;
}

}  // namespace Halvex::UI
