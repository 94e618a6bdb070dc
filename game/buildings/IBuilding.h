#pragma once

#include <functional>
#include <memory>

#include "game/buildings/BuildingConfig.h"
#include "platform/runtime/IDisposable.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Buildings {

class IBuilding;
using BuildingPtr = std::shared_ptr<IBuilding>;

// A building standing in a slot. Disposing it tears it down: its modifiers
// leave their pipelines and it goes back to its pool.
class IBuilding : public virtual Platform::Runtime::IDisposable {
public:
    using ClickAction = std::function<void()>;
    using ReturnToPool = std::function<void(const BuildingPtr&)>;

    virtual const std::shared_ptr<const BuildingConfig>& Config() const = 0;
    virtual void OnSpawned(std::shared_ptr<const BuildingConfig> config, ClickAction onClick,
                           ReturnToPool returnToPool) = 0;
    virtual void OnClicked() = 0;
};

}  // namespace Halvex::Cragwight::Buildings
