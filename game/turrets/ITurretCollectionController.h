#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/bootstrapping/InsertionOrderedMap.h"
#include "game/turrets/ITurret.h"
#include "game/turrets/TurretConfig.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Turrets {

// The configs by turret id, in the order of their bindings (the pop-up's).
using TurretConfigsById = Halvex::Bootstrapping::InsertionOrderedMap<std::string, std::shared_ptr<TurretConfig>>;

// The 100 turret slots along the two walls of the shaft: even slots at x = 6,
// odd ones at x = -6, two per row from y = 6 upward, 4 apart. A slot fills
// only through a paid Build and empties only at a level reset.
class ITurretCollectionController : public virtual Platform::Runtime::Object {
public:
    static constexpr int SlotCount = 100;

    // The slot whose pop-up was opened last.
    virtual int SelectedIndex() const = 0;
    // The pop-up's choice; null until one is chosen.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::shared_ptr<const TurretConfig>> SelectedConfig()
        const = 0;
    virtual const TurretConfigsById& Configs() const = 0;
    // The dictionary's values, in its order.
    virtual std::span<const std::shared_ptr<TurretConfig>> AvailableConfigs() const = 0;
    // The slot's turret or null; ArgumentOutOfRangeException naming "index"
    // outside 0..99.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<TurretPtr> Get(int index) const = 0;
    // Pays the config's cost and builds into the slot, then closes the turret
    // pop-up; a shortfall changes nothing. The index error above;
    // InvalidOperationException "Turret already exists at this index" for
    // an occupied slot, before any cost is taken; KeyNotFoundException for an
    // unknown id.
    virtual void Build(std::string_view turretId, int index) = 0;
    // Chooses the slot, clears the chosen config and opens the turret pop-up.
    virtual void OpenTurretPopUp(int index) = 0;
    // Null deselects.
    virtual void SelectConfig(std::shared_ptr<const TurretConfig> config) = 0;
    // The world position of a slot (not checked).
    virtual Platform::Engine::Vector2 GetPosition(int index) const = 0;
};

}  // namespace Halvex::Cragwight::Turrets
