/*
 * Drives a whole-number slider from a float and keeps its limits, dividers and maximum text in
 * step with a range.
 */
#include "scenes_ui/fill_bars/FillBarStepToWholeNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace Halvex::UI {

void FillBarStepToWholeNumbers::Awake() {
    slider->SetWholeNumbers(true);
    if (!hasRangeBeenSet) SetRange(range);
}

void FillBarStepToWholeNumbers::SetRange(IntRange value) {
    range = value;
    hasRangeBeenSet = true;
    slider->SetMinValue(static_cast<float>(value.x));
    slider->SetMaxValue(static_cast<float>(value.y));
    // In 64 bits: a wide range must not overflow into "no divider".
    const long long steps = static_cast<long long>(value.y) - value.x;
    for (std::size_t i = 0; i < dividers.size(); ++i) {
        // A range of 2 to 5 has 3 steps, so dividers 0 to 2 are shown and later ones hidden; with
        // y at or below x none is shown.
        if (Platform::Engine::GameObject* divider = dividers[i].Get())
            divider->SetActive(static_cast<long long>(i) < steps);
    }
    if (TextView* text = maxValueText.Get()) text->Set(std::to_string(value.y));
}

void FillBarStepToWholeNumbers::OnModelChanged(const float& model) {
    const float value = useNormalizedValue ? static_cast<float>(range.x) +
                                                 std::clamp(model, 0.0f, 1.0f) *
                                                     (static_cast<float>(range.y) - static_cast<float>(range.x))
                                           : model;
    // Rounds down, so a partly reached step does not count: a normalized 0.5 over 0 to 5 gives
    // 2.5, set as 2.
    slider->SetValue(std::floor(value));
    if (TextView* text = currentValueText.Get()) text->Set(slider->Value(), 0);
}

}  // namespace Halvex::UI
