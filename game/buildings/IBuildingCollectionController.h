#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/bootstrapping/InsertionOrderedMap.h"
#include "game/buildings/BuildingConfig.h"
#include "game/buildings/IBuilding.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Buildings {

// The configs by building id, in the order of their bindings (the pop-up's
// order).
using BuildingConfigsById = Halvex::Bootstrapping::InsertionOrderedMap<std::string, std::shared_ptr<BuildingConfig>>;

// The 100 numbered building slots of the surface. A slot fills only through a
// paid Build and empties only at a level reset.
class IBuildingCollectionController : public virtual Platform::Runtime::Object {
public:
    static constexpr int SlotCount = 100;

    // The slot whose pop-up was opened last.
    virtual int SelectedBuildingIndex() const = 0;
    // The pop-up's choice before building; null until one is chosen.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::shared_ptr<const BuildingConfig>>
    SelectedBuildingConfig() const = 0;
    virtual const BuildingConfigsById& BuildingConfigs() const = 0;
    // The dictionary's values, in its order.
    virtual std::span<const std::shared_ptr<BuildingConfig>> AvailableBuildingConfigs() const = 0;
    // The slot's building or null. ArgumentOutOfRangeException naming
    // "index" outside 0..99.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<BuildingPtr> GetBuilding(int index) const = 0;
    // Pays the config's cost and builds into the slot, then closes the
    // building pop-up; a shortfall changes nothing. The index error above;
    // InvalidOperationException "Building already exists at this index" for
    // an occupied slot, before any cost is taken; KeyNotFoundException for an
    // unknown id.
    virtual void Build(std::string_view buildingId, int index) = 0;
    // Chooses the slot, clears the chosen config and opens the building pop-up.
    virtual void OpenBuildingPopUp(int index) = 0;
    virtual void SelectBuildingConfig(std::shared_ptr<const BuildingConfig> config) = 0;
};

}  // namespace Halvex::Cragwight::Buildings
