/*
 * Runs the turret slots: it holds one observable property per slot, sells turrets into empty ones
 * and clears them on a level reset. The constructor fills the slots and the muzzle entries, so
 * both exist before anything is built. OpenTurretPopUp and SelectConfig only keep the choice;
 * Build takes its id and index as arguments and does not read that choice. Initialize connects the
 * level reset to OnResetLevel, and Dispose disconnects it.
 */
#include "game/turrets/TurretCollectionController.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Turrets {

TurretCollectionController::TurretCollectionController(
    TurretConfigsById turretConfigs, std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory,
    std::shared_ptr<ITurretFactory> turretFactory,
    std::shared_ptr<SceneManagement::ISceneLoader> turretPopUpSceneLoader, Levels::LevelControllerPtr levelController,
    std::shared_ptr<TurretBulletOrigins> turretBulletOrigins)
    : inventory(std::move(inventory)),
      levelController(std::move(levelController)),
      turretFactory(std::move(turretFactory)),
      turretPopUpSceneLoader(std::move(turretPopUpSceneLoader)),
      turretBulletOrigins(std::move(turretBulletOrigins)),
      configs(std::move(turretConfigs)) {
    if (!this->inventory) throw Platform::Runtime::ArgumentNullException("inventory");
    if (!this->turretFactory) throw Platform::Runtime::ArgumentNullException("turretFactory");
    if (!this->turretPopUpSceneLoader) throw Platform::Runtime::ArgumentNullException("turretPopUpSceneLoader");
    if (!this->levelController) throw Platform::Runtime::ArgumentNullException("levelController");
    if (!this->turretBulletOrigins) throw Platform::Runtime::ArgumentNullException("turretBulletOrigins");
    // The properties are made once and later only change their value, so a pointer got from Get
    // keeps following its slot through builds and resets.
    for (auto& slot : turrets) slot = std::make_shared<Slot>();
    for (int index = 0; index < SlotCount; ++index) {
        this->turretBulletOrigins->Origins.Set(index, std::make_shared<TurretBulletOrigins::Origin>());
    }
    // Shares the configs with the map and keeps the map's order.
    for (const auto& [id, config] : configs) availableConfigs.push_back(config);
}

void TurretCollectionController::CheckIndex(int index) {
    if (index < 0 || index >= SlotCount) throw Platform::Runtime::ArgumentOutOfRangeException("index");
}

Platform::Engine::Vector2 TurretCollectionController::GetPosition(int index) const {
    const int x = index % 2 != 0 ? -PositionXOffset : PositionXOffset;
    // Integer division puts slots 2n and 2n + 1 in the same row. Slot 5 is odd, so x = -6, and its
    // row is 5 / 2 = 2, so y = 2 * 4 + 6 = 14.
    const int y = (index / 2) * PositionYSpacing + YOffset;
    return {static_cast<float>(x), static_cast<float>(y)};
}

Platform::Reactive::ReadOnlyReactivePropertyPtr<TurretPtr> TurretCollectionController::Get(int index) const {
    CheckIndex(index);
    return turrets[static_cast<std::size_t>(index)];
}

void TurretCollectionController::Build(std::string_view turretId, int index) {
    CheckIndex(index);
    Slot& slot = *turrets[static_cast<std::size_t>(index)];
    if (slot.CurrentValue()) throw Platform::Runtime::InvalidOperationException("Turret already exists at this index");
    const std::shared_ptr<TurretConfig>* found = configs.Find(std::string(turretId));
    // An id bound to a null config counts as unknown.
    if (found == nullptr || !*found) {
        throw Platform::Runtime::KeyNotFoundException("The given key '" + std::string(turretId) +
                                                      "' was not present in the dictionary.");
    }
    // Payment comes after the checks, so a bad index, an occupied slot or an unknown id costs
    // nothing. When the inventory refuses, the slot stays empty and the pop-up stays open.
    if (!inventory->Remove((*found)->Cost.Items(), std::nullopt)) return;
    slot.SetValue(turretFactory->Create(std::string(turretId), index, GetPosition(index)));
    turretPopUpSceneLoader->Unload();
}

void TurretCollectionController::OpenTurretPopUp(int index) {
    // Checked first, so a bad index leaves the earlier slot and choice as they were.
    CheckIndex(index);
    selectedConfig->SetValue(nullptr);
    // Both the cleared choice and the new index are in place before the pop-up is told to load.
    selectedIndex = index;
    SceneManagement::SceneLoaderExtensions::Load(*turretPopUpSceneLoader);
}

void TurretCollectionController::SelectConfig(std::shared_ptr<const TurretConfig> config) {
    selectedConfig->SetValue(std::move(config));
}

void TurretCollectionController::Initialize() {
    disposables.Add(levelController->OnResetLevel()->Subscribe([this](int) { OnResetLevel(); }));
}

void TurretCollectionController::Dispose() {
    // Ends only the link to the level reset; turrets already standing stay in their slots.
    disposables.Clear();
}

void TurretCollectionController::OnResetLevel() {
    for (auto& slot : turrets) {
        // The local pointer keeps the turret alive through its Dispose and until the slot is
        // emptied. Slots that are already empty are passed over and get no new value.
        if (TurretPtr turret = slot->CurrentValue()) {
            turret->Dispose();
            slot->SetValue(nullptr);
        }
    }
}

}  // namespace Halvex::Cragwight::Turrets
