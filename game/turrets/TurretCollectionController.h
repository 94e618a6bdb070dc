/*
 * Keeps a fixed array of reactive slots, one turret pointer each, together with a current
 * selection made of a slot index and a reactive turret config. Readers receive the slots and the
 * selected config as read-only properties, so changes have to go through this class's own methods.
 * Initialize must run before level resets reach the controller, because subscribing is its job and
 * not the constructor's.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "game/levels/ILevelController.h"
#include "game/turrets/ITurretCollectionController.h"
#include "game/turrets/TurretBulletOrigins.h"
#include "game/turrets/TurretFactory.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "scenes_ui/scene_management/ISceneLoader.h"

namespace Halvex::Cragwight::Turrets {

// The turret slots; every level reset removes all turrets.
class TurretCollectionController final : public ITurretCollectionController,
                                         public IInitializable,
                                         public virtual Platform::Runtime::IDisposable {
public:
    static constexpr int PositionXOffset = 6;
    static constexpr int PositionYSpacing = 4;
    static constexpr int YOffset = 6;

    // Makes the 100 empty slots and one empty muzzle entry per slot in
    // `turretBulletOrigins`.
    TurretCollectionController(TurretConfigsById turretConfigs,
                               std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory,
                               std::shared_ptr<ITurretFactory> turretFactory,
                               std::shared_ptr<SceneManagement::ISceneLoader> turretPopUpSceneLoader,
                               Levels::LevelControllerPtr levelController,
                               std::shared_ptr<TurretBulletOrigins> turretBulletOrigins);

    // Starts at 0, which is also a valid slot, so the value alone does not tell whether a slot was
    // ever chosen.
    int SelectedIndex() const override { return selectedIndex; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::shared_ptr<const TurretConfig>> SelectedConfig()
        const override {
        return selectedConfig;
    }
    const TurretConfigsById& Configs() const override { return configs; }
    // The span views the member vector without copying it, so it is valid only while the
    // controller lives and the vector is not resized.
    std::span<const std::shared_ptr<TurretConfig>> AvailableConfigs() const override { return availableConfigs; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<TurretPtr> Get(int index) const override;
    void Build(std::string_view turretId, int index) override;
    void OpenTurretPopUp(int index) override;
    void SelectConfig(std::shared_ptr<const TurretConfig> config) override;
    Platform::Engine::Vector2 GetPosition(int index) const override;

    // Subscribes to the level reset.
    void Initialize() override;
    void Dispose() override;

private:
    using Slot = Platform::Reactive::ReactiveProperty<TurretPtr>;

    // Static because the check needs nothing but the index and the fixed slot count.
    static void CheckIndex(int index);
    void OnResetLevel();

    std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory;
    Levels::LevelControllerPtr levelController;
    std::shared_ptr<ITurretFactory> turretFactory;
    std::shared_ptr<SceneManagement::ISceneLoader> turretPopUpSceneLoader;
    // Held as non-const here, while TurretFactory takes the same type as const: entries are made
    // on this side and the factory only looks them up by slot index.
    std::shared_ptr<TurretBulletOrigins> turretBulletOrigins;
    // Each slot sits behind a shared pointer, so a property handed to a reader does not depend on
    // the lifetime of this array.
    std::array<std::shared_ptr<Slot>, SlotCount> turrets;
    Platform::Reactive::CompositeDisposable disposables;
    int selectedIndex = 0;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<std::shared_ptr<const TurretConfig>>> selectedConfig =
        std::make_shared<Platform::Reactive::ReactiveProperty<std::shared_ptr<const TurretConfig>>>();
    TurretConfigsById configs;
    std::vector<std::shared_ptr<TurretConfig>> availableConfigs;
};

}  // namespace Halvex::Cragwight::Turrets
