/*
 * Feeds a slider from a health percentage and decides when the slider is visible.
 */
#include "game_presentation/characters/HealthBarPresenter.h"

namespace Halvex::Cragwight::Characters::Presentation {

void HealthBarPresenter::OnModelChanged(const Health::HealthControllerPtr& health) {
    ModelSubscriptions().Add(health->HealthPercentage()->Subscribe([this](float value) { Show(value); }));
}

void HealthBarPresenter::Show(float percentage) {
    Platform::Engine::Slider* bar = slider.Get();
    if (bar == nullptr) return;
    bar->SetValue(percentage);
    // With both flags set, 0.4 shows the bar while 1 and 0 hide it; values beyond either end count
    // as full or empty.
    const bool hidden = (percentage >= 1 && hideIfFull) || (percentage <= 0 && hideIfEmpty);
    bar->GetGameObject().SetActive(!hidden);
}

}  // namespace Halvex::Cragwight::Characters::Presentation
