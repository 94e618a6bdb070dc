#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/tweening/AnimationCurve.h"
#include "platform/tweening/Sequence.h"

namespace Halvex::UI {

// Draws a fill from 0 to 1 as the width of a rect (a mask), animated for as
// long as a curve says for the share of the range it moves.
class MaskFillBar : public ReactiveAssets::ReactiveAssetReferenceComponent<float> {
public:
    Platform::Engine::Handle<Platform::Engine::RectTransform> target;
    // x: the width at 0, y: the width at 1.
    Platform::Engine::Vector2 widthRange{0.0f, 100.0f};
    // Seconds by the change of width as a share of the range.
    Platform::Tweening::AnimationCurve durationByDelta;

    const Platform::Tweening::Sequence& RunningSequence() const { return sequence; }

protected:
    void OnDestroy() override { sequence.Kill(); }
    void OnModelChanged(const float& model) override;

private:
    Platform::Tweening::Sequence sequence;
};

}  // namespace Halvex::UI
