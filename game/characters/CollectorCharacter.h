#pragma once

#include <memory>

#include "core/lifecycle/IInitializable.h"
#include "game/characters/Character.h"
#include "game/characters/ICollectorCharacter.h"
#include "game/levels/ILevelController.h"
#include "game/mine/IMineController.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Halvex::Cragwight::Characters {

// Walks to the nearest gem (fuel gems first), picks it up, carries it to the
// surface cell (0, 0) and adds its rewards to the inventory there. At night a
// carried gem pays out at once.
//
// A gem the collector lets go of without delivering it (a level reset, the
// collector going back to its pool) returns to the gem pool, unpaid: a
// carried gem is in no list of the mine, so nothing else would ever give it
// back.
class CollectorCharacter final : public Character,
                                 public ICollectorCharacter,
                                 public IInitializable,
                                 public std::enable_shared_from_this<CollectorCharacter> {
public:
    static constexpr Mine::Cell ReturnTarget{0, 0};
    // Within this distance a gem is picked up or delivered.
    static constexpr float PickUpRange = 0.05f;

    CollectorCharacter(std::shared_ptr<const CollectorCharacterConfig> config,
                       std::shared_ptr<Mine::IMinePathfinder> pathfinder, std::shared_ptr<Pipeline> speedPipeline,
                       DayTime::DayTimeControllerPtr dayTimeController, Mine::MineControllerPtr mineController,
                       std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> playerInventory,
                       Levels::LevelControllerPtr levelController);

    Platform::Reactive::ReadOnlyReactivePropertyPtr<Mine::CollectibleGemPtr> CurrentGem() const override {
        return currentGem;
    }
    void OnSpawned(ReturnToPool returnToPool) override;

    // Its own subscription, made at every spawn: the level reset.
    void Initialize() override;
    // Drops a carried gem (back to its pool), back to the pool; its
    // subscriptions end.
    void Dispose() override;

    // The gem to fetch now, or null.
    Mine::CollectibleGemPtr GetNextGemTarget() const;
    const Mine::CollectibleGemPtr& TargetGem() const { return targetGem; }

protected:
    float MovementSpeedMultiplier() const override;
    void TickInternal(float deltaTimeInSeconds) override;
    void OnSpawnedInternal() override;
    void OnReturnAtNight() override;

private:
    void Deliver();
    void DropCarriedGem();

    std::shared_ptr<const CollectorCharacterConfig> config;
    Mine::MineControllerPtr mineController;
    std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> playerInventory;
    Levels::LevelControllerPtr levelController;
    Mine::CollectibleGemPtr targetGem;
    ReturnToPool returnToPool;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<Mine::CollectibleGemPtr>> currentGem;
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Cragwight::Characters
