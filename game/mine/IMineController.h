#pragma once

#include <memory>

#include "game/mine/ICollectibleGem.h"
#include "game/mine/IRock.h"
#include "game/mine/configs/MineConfig.h"
#include "platform/collections/SlotOrderedSet.h"
#include "platform/reactive/IObservable.h"
#include "platform/reactive/IReadOnlyReactiveCollection.h"
#include "platform/reactive/IReadOnlyReactiveDictionary.h"

namespace Halvex::Cragwight::Mine {

// The mine: which cells hold rocks, which can be walked on, which the player
// sees and which rocks can be dug, regenerated at every level reset.
//
// A cell is in ActiveRocks exactly while a live rock occupies it; a walkable
// cell may hold no rock; AttackableRocks holds rocks that were active when a
// neighbour became walkable; VisibleNodes only grows between generations.
// The sets enumerate in slot order.
class IMineController : public virtual Platform::Runtime::Object {
public:
    ~IMineController() override = default;

    virtual std::shared_ptr<Platform::Reactive::IReadOnlyReactiveDictionary<Cell, RockPtr>> ActiveRocks() const = 0;
    // The rocks that touch a walkable cell and can be dug.
    virtual const Platform::Collections::SlotOrderedSet<RockPtr>& AttackableRocks() const = 0;
    virtual const Platform::Collections::SlotOrderedSet<Cell>& VisibleNodes() const = 0;
    virtual const Platform::Collections::SlotOrderedSet<Cell>& WalkableNodes() const = 0;
    // The gems lying in the mine (a gem leaves the list when it is picked up).
    virtual std::shared_ptr<Platform::Reactive::IReadOnlyReactiveCollection<CollectibleGemPtr>> ActiveCollectibleGems()
        const = 0;
    virtual Platform::Reactive::ObservablePtr<RockPtr> OnRockDestroyed() const = 0;
    virtual Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnMineGenerated() const = 0;

    virtual void Generate(const MineConfig& config) = 0;

    // The live rock on a cell, or null.
    RockPtr RockAt(Cell cell) const {
        RockPtr rock;
        ActiveRocks()->TryGetValue(cell, rock);
        return rock;
    }
};

using MineControllerPtr = std::shared_ptr<IMineController>;

}  // namespace Halvex::Cragwight::Mine
