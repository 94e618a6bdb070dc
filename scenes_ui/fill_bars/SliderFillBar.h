#pragma once

#include <string>
#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Slider.h"
#include "platform/tweening/Tween.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::UI {

// Shows an amount out of `maxAmount` on a slider and as "amount/max" text,
// colouring its fill while filling and once filled; changes count up or down
// over `animateDuration` when it is positive.
class SliderFillBar : public ReactiveAssets::ReactiveAssetReferenceComponent<float> {
public:
    Platform::Engine::Handle<Platform::Engine::Slider> slider;
    // Optional.
    Platform::Engine::Handle<TextView> textView;
    Platform::Engine::Color fillingColor = Platform::Engine::Color::White();
    Platform::Engine::Color filledColor = Platform::Engine::Color::White();
    std::vector<Platform::Engine::Handle<Platform::Engine::Graphic>> fillGraphics;
    // 0 or less: changes are shown at once.
    float animateDuration = 0.0f;
    // Must be positive.
    int maxAmount = 1;
    bool overrideTextToMax = false;

    // The last model.
    float OldAmount() const { return oldAmount; }
    const Platform::Tweening::Tween& RunningTween() const { return tween; }

protected:
    void OnDestroy() override { tween.Kill(); }
    void OnModelChanged(const float& model) override;

private:
    void ColorFill(float amount);
    void AnimateTo(float amount);
    void Show(float amount);

    float oldAmount = 0.0f;
    Platform::Tweening::Tween tween;
    std::string text;
};

}  // namespace Halvex::UI
