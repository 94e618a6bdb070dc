/*
 * Keeps the building slots and the pop-up's selection, and takes payment for new buildings.
 * OpenBuildingPopUp and SelectBuildingConfig only record a choice; Build takes its id and index as
 * arguments and does not read that choice. A slot is a reactive property, so filling or emptying
 * it is what tells its observers. Initialize must run before level resets can clear the slots.
 */
#include "game/buildings/BuildingCollectionController.h"

#include <optional>
#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Buildings {

BuildingCollectionController::BuildingCollectionController(
    BuildingConfigsById buildingConfigs, std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory,
    std::shared_ptr<IBuildingFactory> buildingFactory,
    std::shared_ptr<SceneManagement::ISceneLoader> buildingPopUpSceneLoader, Levels::LevelControllerPtr levelController)
    : inventory(std::move(inventory)),
      levelController(std::move(levelController)),
      buildingFactory(std::move(buildingFactory)),
      buildingPopUpSceneLoader(std::move(buildingPopUpSceneLoader)),
      buildingConfigs(std::move(buildingConfigs)) {
    if (!this->inventory) throw Platform::Runtime::ArgumentNullException("inventory");
    if (!this->buildingFactory) throw Platform::Runtime::ArgumentNullException("buildingFactory");
    if (!this->buildingPopUpSceneLoader) throw Platform::Runtime::ArgumentNullException("buildingPopUpSceneLoader");
    if (!this->levelController) throw Platform::Runtime::ArgumentNullException("levelController");
    // The array starts with null pointers, so each slot gets its own property here, holding no
    // building yet.
    for (auto& slot : buildings) slot = std::make_shared<Slot>();
    for (const auto& [id, config] : this->buildingConfigs) availableBuildingConfigs.push_back(config);
}

void BuildingCollectionController::CheckIndex(int index) {
    if (index < 0 || index >= SlotCount) throw Platform::Runtime::ArgumentOutOfRangeException("index");
}

Platform::Reactive::ReadOnlyReactivePropertyPtr<BuildingPtr> BuildingCollectionController::GetBuilding(
    int index) const {
    CheckIndex(index);
    return buildings[static_cast<std::size_t>(index)];
}

void BuildingCollectionController::Build(std::string_view buildingId, int index) {
    CheckIndex(index);
    Slot& slot = *buildings[static_cast<std::size_t>(index)];
    if (slot.CurrentValue()) {
        throw Platform::Runtime::InvalidOperationException("Building already exists at this index");
    }
    // An unknown id and an id bound to a null config end in the same exception, still before
    // payment.
    const std::shared_ptr<BuildingConfig>* found = buildingConfigs.Find(std::string(buildingId));
    if (found == nullptr || !*found) {
        throw Platform::Runtime::KeyNotFoundException("The given key '" + std::string(buildingId) +
                                                      "' was not present in the dictionary.");
    }
    // When the cost can't be paid, the slot stays empty and the pop-up stays open.
    if (!inventory->Remove((*found)->Cost.Items(), std::nullopt)) return;
    // Create comes after the payment because it already puts the building's modifiers into the
    // pipelines.
    slot.SetValue(buildingFactory->Create(std::string(buildingId)));
    buildingPopUpSceneLoader->Unload();
}

void BuildingCollectionController::OpenBuildingPopUp(int index) {
    CheckIndex(index);
    // The old choice is cleared before the pop-up loads, so it does not open with a config picked
    // for another slot.
    selectedBuildingConfig->SetValue(nullptr);
    selectedBuildingIndex = index;
    SceneManagement::SceneLoaderExtensions::Load(*buildingPopUpSceneLoader);
}

void BuildingCollectionController::SelectBuildingConfig(std::shared_ptr<const BuildingConfig> config) {
    selectedBuildingConfig->SetValue(std::move(config));
}

void BuildingCollectionController::Initialize() {
    // The callback holds a bare this, so the subscription must be disposed before the controller
    // is destroyed.
    disposables.Add(levelController->OnResetLevel()->Subscribe([this](int) { OnResetLevel(); }));
}

void BuildingCollectionController::Dispose() {
    disposables.Clear();
}

void BuildingCollectionController::OnResetLevel() {
    for (auto& slot : buildings) {
        if (BuildingPtr building = slot->CurrentValue()) {
            // The building is torn down before its slot empties, so an observer that sees null
            // finds the modifiers already withdrawn.
            building->Dispose();
            slot->SetValue(nullptr);
        }
    }
}

}  // namespace Halvex::Cragwight::Buildings
