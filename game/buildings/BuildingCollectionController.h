/*
 * Declares the controller that owns the building slots and the state of the building pop-up.
 * Callers get read-only views of its reactive properties, while changes go through its methods.
 * The slots and the config list are filled in the constructor, and Initialize then connects the
 * level reset that empties the slots.
 */
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "game/buildings/BuildingFactory.h"
#include "game/buildings/IBuildingCollectionController.h"
#include "game/levels/ILevelController.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "scenes_ui/scene_management/ISceneLoader.h"

namespace Halvex::Cragwight::Buildings {

// The building slots; every level reset tears all buildings down, in slot
// order.
class BuildingCollectionController final : public IBuildingCollectionController,
                                           public IInitializable,
                                           public virtual Platform::Runtime::IDisposable {
public:
    BuildingCollectionController(BuildingConfigsById buildingConfigs,
                                 std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory,
                                 std::shared_ptr<IBuildingFactory> buildingFactory,
                                 std::shared_ptr<SceneManagement::ISceneLoader> buildingPopUpSceneLoader,
                                 Levels::LevelControllerPtr levelController);

    // Reads 0 until a pop-up has been opened, so 0 alone does not prove that slot 0 was chosen.
    int SelectedBuildingIndex() const override { return selectedBuildingIndex; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::shared_ptr<const BuildingConfig>> SelectedBuildingConfig()
        const override {
        return selectedBuildingConfig;
    }
    const BuildingConfigsById& BuildingConfigs() const override { return buildingConfigs; }
    // The span points into a member vector that is filled only in the constructor; it must not
    // outlive the controller.
    std::span<const std::shared_ptr<BuildingConfig>> AvailableBuildingConfigs() const override {
        return availableBuildingConfigs;
    }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<BuildingPtr> GetBuilding(int index) const override;
    void Build(std::string_view buildingId, int index) override;
    void OpenBuildingPopUp(int index) override;
    void SelectBuildingConfig(std::shared_ptr<const BuildingConfig> config) override;

    // Subscribes to the level reset.
    void Initialize() override;
    // Ends the level-reset subscription only; buildings that still stand keep their slots and
    // modifiers.
    void Dispose() override;

private:
    using Slot = Platform::Reactive::ReactiveProperty<BuildingPtr>;

    // Throws for an index outside 0..99; methods taking an index call it before they touch any
    // state.
    static void CheckIndex(int index);
    void OnResetLevel();

    std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory;
    Levels::LevelControllerPtr levelController;
    std::shared_ptr<IBuildingFactory> buildingFactory;
    std::shared_ptr<SceneManagement::ISceneLoader> buildingPopUpSceneLoader;
    // The property objects stay the same across builds and resets, so a caller may keep the one
    // from GetBuilding. An empty slot is a property holding null, not a null pointer here.
    std::array<std::shared_ptr<Slot>, SlotCount> buildings;
    Platform::Reactive::CompositeDisposable disposables;
    int selectedBuildingIndex = 0;
    // Made with the object, so observers can subscribe before any config has been chosen.
    std::shared_ptr<Platform::Reactive::ReactiveProperty<std::shared_ptr<const BuildingConfig>>>
        selectedBuildingConfig =
            std::make_shared<Platform::Reactive::ReactiveProperty<std::shared_ptr<const BuildingConfig>>>();
    BuildingConfigsById buildingConfigs;
    // Shares the config objects of buildingConfigs, in the same order.
    std::vector<std::shared_ptr<BuildingConfig>> availableBuildingConfigs;
};

}  // namespace Halvex::Cragwight::Buildings
