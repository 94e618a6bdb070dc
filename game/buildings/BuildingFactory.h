#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/factories/ContainerFactoryOf.h"
#include "game/buildings/Building.h"

namespace Halvex::Cragwight::Buildings {

using IBuildingFactory = Factories::IFactory<std::string, BuildingPtr>;

// Makes the building of an id from the container: the BuildingConfig bound
// under the id, the float pipelines by id, and for "CharacterProduction" a
// click that opens the character production pop-up. One pool serves every
// id; the handle is the building itself.
class BuildingFactory final : public Halvex::Bootstrapping::ContainerFactoryOf<std::string, BuildingPtr> {
public:
    using Halvex::Bootstrapping::ContainerFactoryOf<std::string, BuildingPtr>::Create;
    BuildingPtr Create(std::string id, Platform::Reactive::DisposablePtr& handle) override;

    std::size_t PooledCount() const { return pool.size(); }

private:
    void ReturnToPool(const BuildingPtr& building);

    // Last in, first out.
    std::vector<std::shared_ptr<Building>> pool;
};

}  // namespace Halvex::Cragwight::Buildings
