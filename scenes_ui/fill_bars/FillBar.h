#pragma once

#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tweening/Sequence.h"

// Fill bars:
// - Fill bars (`halvex_scenes_ui_fill_bars`, `Halvex::UI`): `FillBar`,
//   `FillBarReactiveFloatProperty`, `MaskFillBar`, `SliderFillBar`,
//   `FillBarStepToWholeNumbers`, presenters over float. Flashes are joined to
//   the change's sequence (`detail::JoinFlashes`). `SliderFillBar` writes its
//   "amount/max" text into one kept buffer and refuses a `maxAmount` that is
//   not positive (`InvalidOperationException`); `FillBarReactiveFloatProperty`
//   with `hideIfFull` and no `visuals` throws the same at a full value; a
//   `MaskFillBar` whose range has no span animates in the curve's time at 0.

namespace Halvex::UI {

// Draws a fill from 0 to 1 by moving a bar's pivot X between its empty and
// full values. Values that arrive in the frame it was enabled are shown at
// once; later ones animate, flashing the flash graphics.
class FillBar : public ReactiveAssets::ReactiveAssetReferenceComponent<float> {
public:
    Platform::Engine::Handle<Platform::Engine::RectTransform> fillBarTransform;
    std::vector<Platform::Engine::Handle<Platform::Engine::Graphic>> flashGraphics;
    float emptyPivotX = 0.0f;
    float fullPivotX = 1.0f;
    float changeAnimationDuration = 0.4f;
    // The preview fill that validation shows.
    float fillValue = 0.0f;

    // Editor validation: shows `fillValue` at once.
    void OnValidate() override;

    const Platform::Tweening::Sequence& AnimationSequence() const { return animationSequence; }
    bool IsFirstFrameSinceEnabled() const { return isFirstFrameSinceEnabled; }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnModelChanged(const float& model) override;

private:
    Platform::Engine::Routine ClearFirstFrameFlag();
    float TargetPivotX(float model) const;

    Platform::Tweening::Sequence animationSequence;
    bool isFirstFrameSinceEnabled = true;
};

}  // namespace Halvex::UI
