/*
 * Shows one slot of the building collection: the building's sprite and open button when it is
 * filled, the build button when it is empty. The slot's reactive building drives Show, which also
 * passes the building on to the sub-presenters; clicks go the other way, to the controller or to
 * the building itself.
 */
#include "game_presentation/buildings/BuildingSlotPresenter.h"

#include <memory>

#include "game_presentation/sprites/GameSprites.h"
#include "platform/engine/GameObject.h"

namespace Halvex::Cragwight::Buildings::Presentation {

namespace {

void SetShown(const Platform::Engine::Handle<Platform::Engine::Button>& button, bool shown) {
    if (auto* live = button.Get()) live->GetGameObject().SetActive(shown);
}

}  // namespace

void BuildingSlotPresenter::OnModelChanged(const std::shared_ptr<IBuildingCollectionController>& controller) {
    std::weak_ptr<IBuildingCollectionController> weak = controller;
    // Copied so that the click handlers need only the slot number and a weak controller, not this
    // presenter.
    const int slot = index;
    if (auto* button = buildButton.Get()) {
        ModelSubscriptions().Add(button->OnClickAsObservable()->Subscribe([weak, slot] {
            if (auto live = weak.lock()) live->OpenBuildingPopUp(slot);
        }));
    }
    if (auto* button = openButton.Get()) {
        ModelSubscriptions().Add(button->OnClickAsObservable()->Subscribe([weak, slot] {
            auto live = weak.lock();
            if (!live) return;
            // Looked up at the click, so it reaches whatever building stands in the slot now, and
            // does nothing if the slot is empty.
            if (BuildingPtr building = live->GetBuilding(slot)->Value()) building->OnClicked();
        }));
    }
    ModelSubscriptions().Add(
        controller->GetBuilding(index)->Subscribe([this](const BuildingPtr& building) { Show(building); }));
}

void BuildingSlotPresenter::OnModelChangedToNull() {
    // Without a controller no further slot change arrives, so the sub-presenters are emptied here.
    SetSubPresenters(nullptr);
}

void BuildingSlotPresenter::Show(const BuildingPtr& building) {
    const bool built = building != nullptr;
    if (auto* image = sprite.Get()) {
        image->SetEnabled(built);
        if (built && building->Config())
            image->sprite = Cragwight::Presentation::GameSprites::Of(GetEngine()).World(building->Config()->Sprite);
    }
    SetShown(openButton, built);
    SetShown(buildButton, !built);
    SetSubPresenters(building);
}

void BuildingSlotPresenter::SetSubPresenters(const BuildingPtr& building) {
    for (const auto& presenter : subPresenters) {
        // Null is passed on as well, which lets a sub-presenter drop the previous building.
        if (auto* live = presenter.Get()) live->Model()->Set(building);
    }
}

}  // namespace Halvex::Cragwight::Buildings::Presentation
