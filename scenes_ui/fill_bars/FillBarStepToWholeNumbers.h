#pragma once

#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Slider.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::UI {

// A slider in whole-number steps over a range, with one divider shown per
// step and the current and maximum values as text.
class FillBarStepToWholeNumbers : public ReactiveAssets::ReactiveAssetReferenceComponent<float> {
public:
    // Minimum x and maximum y.
    struct IntRange {
        int x = 0;
        int y = 0;
    };

    Platform::Engine::Handle<Platform::Engine::Slider> slider;
    std::vector<Platform::Engine::Handle<Platform::Engine::GameObject>> dividers;
    // Optional.
    Platform::Engine::Handle<TextView> currentValueText;
    Platform::Engine::Handle<TextView> maxValueText;
    // The editor's range, applied when the bar loads unless SetRange came first.
    IntRange range;
    // The model is a share of the range (0 to 1) instead of a value in it.
    bool useNormalizedValue = false;

    // The range at run time.
    void SetRange(IntRange value);
    bool HasRangeBeenSet() const { return hasRangeBeenSet; }

protected:
    void Awake() override;
    void OnModelChanged(const float& model) override;

private:
    bool hasRangeBeenSet = false;
};

}  // namespace Halvex::UI
