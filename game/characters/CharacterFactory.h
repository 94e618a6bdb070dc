#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/factories/ContainerFactoryOf.h"
#include "game/characters/CollectorCharacter.h"
#include "game/characters/MinerCharacter.h"
#include "game/pooling/ModelPresenters.h"

namespace Halvex::Cragwight::Characters {

// Makes the workers of the two kinds from the container, one pool per kind. A
// new worker takes the config bound under its id ("Miner", "Collector"), the
// path finder, its speed pipeline ("MinerSpeed", "CollectorSpeed"), the
// day-time controller, the mine, the level controller and the marker (miner)
// or the player inventory (collector); it joins the bound CompositeTickable
// for the whole run and gets the presenter template bound under its id (an
// ModelPresenterTemplate) when there is one. Every worker, new or pooled, makes its
// own subscriptions (Initialize) before it is spawned. The handle is the
// worker itself.
class CharacterFactory final : public Halvex::Bootstrapping::ContainerFactoryOf<std::string, CharacterPtr> {
public:
    using ContainerFactoryOf::Create;
    // ArgumentOutOfRangeException naming "characterId" for another id.
    CharacterPtr Create(std::string characterId, Platform::Reactive::DisposablePtr& handle) override;

    std::size_t PooledMiners() const { return minerCharacterPool.size(); }
    std::size_t PooledCollectors() const { return collectorCharacterPool.size(); }

private:
    std::shared_ptr<MinerCharacter> CreateMinerCharacter();
    std::shared_ptr<CollectorCharacter> CreateCollectorCharacter();
    template <class Config>
    std::shared_ptr<const Config> ConfigOf(const std::string& id) const;

    std::vector<std::shared_ptr<MinerCharacter>> minerCharacterPool;
    std::vector<std::shared_ptr<CollectorCharacter>> collectorCharacterPool;
    ModelPresenters<IMinerCharacter> minerPresenters;
    ModelPresenters<ICollectorCharacter> collectorPresenters;
};

}  // namespace Halvex::Cragwight::Characters
