/*
 * Three stateless adapters that let the pop-up and list-entry templates drive three different
 * controllers through the same static names. A click on an entry goes through Select into the
 * controller, which holds the choice; the property returned by Selected then tells both the
 * entries, for their highlight, and the pop-up, for its texts and button. The build button's click
 * reads that property again and hands a non-null choice to Build.
 */
#pragma once

#include <memory>
#include <span>
#include <string>

#include "game/buildings/BuildingConfig.h"
#include "game/buildings/IBuildingCollectionController.h"
#include "game/characters/CharacterConfig.h"
#include "game/characters/ICharacterSpawner.h"
#include "game/turrets/ITurretCollectionController.h"
#include "game/turrets/TurretConfig.h"

// How each build pop-up reads and makes its controller's choice (see
// SelectableConfigPresenter and BuildSelectionPopUpPresenter).
namespace Halvex::Cragwight::Presentation {

struct TurretSelection {
    using Config = Turrets::TurretConfig;
    using Controller = Turrets::ITurretCollectionController;
    // Goes into the description view while nothing is chosen, when the name is blank and the build
    // button hidden.
    static constexpr const char* EmptySelectionText = "Select a turret to build";

    static auto Selected(Controller& controller) { return controller.SelectedConfig(); }
    // A null config clears the choice; an entry passes null when it is clicked while already
    // chosen.
    static void Select(Controller& controller, std::shared_ptr<const Config> config) {
        controller.SelectConfig(std::move(config));
    }
    static const std::string& Picture(const Config& config) { return config.Icon; }
    static std::span<const std::shared_ptr<Config>> Available(Controller& controller) {
        return controller.AvailableConfigs();
    }
    // The slot index is read at the moment of the click, so the turret goes to the slot selected
    // then, not the one selected when the pop-up was filled.
    static void Build(Controller& controller, const Config& config) {
        controller.Build(config.Id, controller.SelectedIndex());
    }
};

struct BuildingSelection {
    using Config = Buildings::BuildingConfig;
    using Controller = Buildings::IBuildingCollectionController;
    static constexpr const char* EmptySelectionText = "Select a building to build";

    static auto Selected(Controller& controller) { return controller.SelectedBuildingConfig(); }
    static void Select(Controller& controller, std::shared_ptr<const Config> config) {
        controller.SelectBuildingConfig(std::move(config));
    }
    static const std::string& Picture(const Config& config) { return config.Icon; }
    static std::span<const std::shared_ptr<Config>> Available(Controller& controller) {
        return controller.AvailableBuildingConfigs();
    }
    static void Build(Controller& controller, const Config& config) {
        controller.Build(config.Id, controller.SelectedBuildingIndex());
    }
};

struct CharacterSelection {
    using Config = Characters::CharacterConfig;
    using Controller = Characters::ICharacterSpawner;
    static constexpr const char* EmptySelectionText = "Select a unit to produce";

    static auto Selected(Controller& controller) { return controller.SelectedCharacterConfig(); }
    static void Select(Controller& controller, std::shared_ptr<const Config> config) {
        controller.SelectCharacterConfig(std::move(config));
    }
    // This configuration keeps its list picture in Sprite, where the other two use Icon.
    static const std::string& Picture(const Config& config) { return config.Sprite; }
    static std::span<const std::shared_ptr<Config>> Available(Controller& controller) {
        return controller.AvailableCharacterConfigs();
    }
    // Production takes no slot index, only the id.
    static void Build(Controller& controller, const Config& config) { controller.StartProduction(config.Id); }
};

}  // namespace Halvex::Cragwight::Presentation
