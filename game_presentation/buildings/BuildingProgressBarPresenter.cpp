/*
 * Picks a progress source by the building's config id and mirrors it in the slider. Only the gold
 * producer and the character spawner have one; every other case falls through to a progress of 0,
 * which hides the bar.
 */
#include "game_presentation/buildings/BuildingProgressBarPresenter.h"

#include "game/ids/BuildingIds.h"
#include "game/ids/ItemIds.h"
#include "platform/engine/GameObject.h"

namespace Halvex::Cragwight::Buildings::Presentation {

void BuildingProgressBarPresenter::OnModelChanged(const BuildingPtr& building) {
    // The building may be null here, since this presenter asks to be called for a null model too.
    const std::string* id = building && building->Config() ? &building->Config()->Id : nullptr;
    if (id != nullptr && *id == BuildingIds::Currency1Production) {
        if (auto producer = idleCurrencyProducer ? idleCurrencyProducer->Value() : nullptr) {
            // Find gives null when the producer has no gold entry, and the bar is then hidden.
            if (const auto* progress = producer->ProgressToNextProduction().Find(ItemIds::Currencies::Gold)) {
                Follow(*progress);
                return;
            }
        }
    } else if (id != nullptr && *id == BuildingIds::CharacterProduction) {
        if (auto spawner = characterSpawner ? characterSpawner->Value() : nullptr) {
            Follow(spawner->ProductionProgress());
            return;
        }
    }
    ShowProgress(0);
}

void BuildingProgressBarPresenter::Follow(const Platform::Reactive::ReadOnlyReactivePropertyPtr<float>& progress) {
    // Held by the model's subscriptions, so the bar stops following this source when the building
    // changes.
    ModelSubscriptions().Add(progress->Subscribe([this](float value) { ShowProgress(value); }));
}

void BuildingProgressBarPresenter::ShowProgress(float value) {
    auto* bar = progressBar.Get();
    if (bar == nullptr) return;
    bar->GetGameObject().SetActive(value > 0);
    bar->SetValue(value);
}

}  // namespace Halvex::Cragwight::Buildings::Presentation
