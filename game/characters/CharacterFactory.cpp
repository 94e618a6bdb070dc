/*
 * Hands out miners and collectors, taking a pooled worker when there is one and building one from
 * the container otherwise. Only a new worker gets its presenter and joins the tickables; both
 * kinds of worker then go through Initialize, presenter activation and OnSpawned in that order.
 * OnSpawned receives the callback that puts the worker back in its pool and deactivates its
 * presenter, which closes the cycle.
 */
#include "game/characters/CharacterFactory.h"

#include <utility>

#include "core/ticks/CompositeTickable.h"
#include "game/ids/CharacterIds.h"
#include "game/ids/ProcessingPipelineIds.h"
#include "game/pooling/ModelPresenterTemplate.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"

namespace Halvex::Cragwight::Characters {

// The handle and the result share ownership of one worker, so disposing the handle acts on the
// worker itself.
CharacterPtr CharacterFactory::Create(std::string characterId, Platform::Reactive::DisposablePtr& handle) {
    if (characterId == CharacterIds::Miner) {
        auto miner = CreateMinerCharacter();
        handle = miner;
        return miner;
    }
    if (characterId == CharacterIds::Collector) {
        auto collector = CreateCollectorCharacter();
        handle = collector;
        return collector;
    }
    throw Platform::Runtime::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter 'characterId')\nActual value was " +
        characterId + ".");
}

template <class Config>
std::shared_ptr<const Config> CharacterFactory::ConfigOf(const std::string& id) const {
    // Configs are bound as the base type, while a worker needs the fields of its own kind. A
    // config of the wrong kind, or a null one, becomes an exception that names the id.
    auto config = std::dynamic_pointer_cast<const Config>(Get<CharacterConfig>(id));
    if (!config) {
        throw Platform::Runtime::InvalidCastException("The character config bound under '" + id + "' is not a " +
                                                      Platform::Runtime::FullName<Config>());
    }
    return config;
}

std::shared_ptr<MinerCharacter> CharacterFactory::CreateMinerCharacter() {
    std::shared_ptr<MinerCharacter> miner;
    if (!minerCharacterPool.empty()) {
        // Takes the worker returned last. The pointer is moved out before pop_back, so the pool
        // keeps no share in a worker that is in use.
        miner = std::move(minerCharacterPool.back());
        minerCharacterPool.pop_back();
    } else {
        miner = std::make_shared<MinerCharacter>(
            ConfigOf<MinerCharacterConfig>(CharacterIds::Miner), Get<Mine::IMinePathfinder>(),
            Get<ProcessingPipelines::IProcessingPipeline<float>>(ProcessingPipelineIds::MinerSpeed),
            Get<DayTime::IDayTimeController>(), Get<Mine::IMineController>(), Get<Mine::IRockMineMarkerController>(),
            Get<Levels::ILevelController>());
        // Done only for a new worker, since a pooled one keeps its presenter. Without a bound
        // template the worker runs with no presenter.
        if (HasValue<ModelPresenterTemplate<IMinerCharacter>>(CharacterIds::Miner)) {
            minerPresenters.Create(*Get<ModelPresenterTemplate<IMinerCharacter>>(CharacterIds::Miner),
                                   MinerCharacterPtr(miner));
        }
        // Added once per worker and not at each reuse, or a miner spawned three times would be
        // ticked three times a frame.
        Get<Ticks::CompositeTickable>()->Add(miner);
    }
    miner->Initialize();
    minerPresenters.SetActive(miner.get(), true);
    // The callback holds a plain pointer to this factory, so the factory must still exist when a
    // worker is returned.
    miner->OnSpawned([this](const MinerCharacterPtr& returned) {
        // The callback passes the interface, while the pool stores the concrete class that
        // Initialize and OnSpawned are called on.
        minerCharacterPool.push_back(std::dynamic_pointer_cast<MinerCharacter>(returned));
        minerPresenters.SetActive(returned.get(), false);
    });
    return miner;
}

std::shared_ptr<CollectorCharacter> CharacterFactory::CreateCollectorCharacter() {
    std::shared_ptr<CollectorCharacter> collector;
    if (!collectorCharacterPool.empty()) {
        // Works as for the miners, on a pool of its own, so a collector never comes back as a
        // miner.
        collector = std::move(collectorCharacterPool.back());
        collectorCharacterPool.pop_back();
    } else {
        collector = std::make_shared<CollectorCharacter>(
            ConfigOf<CollectorCharacterConfig>(CharacterIds::Collector), Get<Mine::IMinePathfinder>(),
            Get<ProcessingPipelines::IProcessingPipeline<float>>(ProcessingPipelineIds::CollectorSpeed),
            Get<DayTime::IDayTimeController>(), Get<Mine::IMineController>(),
            Get<Halvex::Inventory::IInventoryItemCollection>(), Get<Levels::ILevelController>());
        if (HasValue<ModelPresenterTemplate<ICollectorCharacter>>(CharacterIds::Collector)) {
            collectorPresenters.Create(*Get<ModelPresenterTemplate<ICollectorCharacter>>(CharacterIds::Collector),
                                       CollectorCharacterPtr(collector));
        }
        // As with the miner, a pooled collector is already in the list and must not be added
        // again.
        Get<Ticks::CompositeTickable>()->Add(collector);
    }
    // Runs on each reuse as well as on a new collector, ahead of OnSpawned, which makes it active.
    collector->Initialize();
    collectorPresenters.SetActive(collector.get(), true);
    collector->OnSpawned([this](const CollectorCharacterPtr& returned) {
        collectorCharacterPool.push_back(std::dynamic_pointer_cast<CollectorCharacter>(returned));
        collectorPresenters.SetActive(returned.get(), false);
    });
    return collector;
}

}  // namespace Halvex::Cragwight::Characters
