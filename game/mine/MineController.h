#pragma once

#include <memory>
#include <vector>

#include "core/factories/IFactory.h"
#include "core/lifecycle/IInitializable.h"
#include "game/levels/ILevelController.h"
#include "game/mine/ICrystalBeetleController.h"
#include "game/mine/IMineController.h"
#include "platform/collections/SlotOrderedDictionary.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/reactive/ReactiveDictionary.h"
#include "platform/reactive/Subject.h"
#include "toolkit/action_queues/IActionQueue.h"

namespace Halvex::Cragwight::Mine {

// Generates the mine of each level from its config and keeps it: rock
// deaths open cells, drop gems and reveal the rock around; the beetle's death
// drops its reward next to its rock and destroys the rock. Every level reset
// regenerates the mine through the presenter action queue (after the frame's
// late update, behind the building animation), so the old grid stays in
// place until then.
//
// Generation draws, in order: one int per occurrence (its count), then one
// float per rock in buffer order (the shuffle keys); the rocks are laid out
// in the shuffled order row by row from the top-left.
class MineController final : public IMineController,
                             public IInitializable,
                             public Platform::Runtime::IDisposable,
                             public std::enable_shared_from_this<MineController> {
public:
    using RockFactory = Factories::IFactory<std::shared_ptr<const RockConfig>, RockPtr>;
    using GemFactory = Factories::IFactory<std::shared_ptr<const CollectibleGemConfig>, Cell, CollectibleGemPtr>;

    MineController(std::shared_ptr<RockFactory> rockFactory, std::shared_ptr<const RockConfig> neutralRock,
                   std::shared_ptr<GemFactory> collectibleGemFactory, Levels::LevelControllerPtr levelController,
                   CrystalBeetleControllerPtr crystalBeetleController,
                   std::shared_ptr<ActionQueues::IActionQueue> presenterActionQueue);

    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveDictionary<Cell, RockPtr>> ActiveRocks() const override {
        return activeRocks;
    }
    const Platform::Collections::SlotOrderedSet<RockPtr>& AttackableRocks() const override { return attackableRocks; }
    const Platform::Collections::SlotOrderedSet<Cell>& VisibleNodes() const override { return visibleNodes; }
    const Platform::Collections::SlotOrderedSet<Cell>& WalkableNodes() const override { return walkableNodes; }
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveCollection<CollectibleGemPtr>> ActiveCollectibleGems()
        const override {
        return activeCollectibleGems;
    }
    Platform::Reactive::ObservablePtr<RockPtr> OnRockDestroyed() const override { return onRockDestroyed; }
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnMineGenerated() const override {
        return onMineGenerated;
    }

    // The reset and beetle-death subscriptions, then the first mine at once.
    void Initialize() override;
    void Dispose() override;
    void Generate(const MineConfig& config) override;

private:
    void AddWalkableNode(Cell cell);
    void AddVisibleNode(Cell cell, int depth);
    bool HasWalkableNeighbour(Cell cell) const;
    void OnRockDeath(const RockPtr& rock);
    void SpawnCollectibleGem(std::shared_ptr<const CollectibleGemConfig> config, Cell cell);
    void OnCrystalBeetleDeath();

    std::shared_ptr<Platform::Reactive::ReactiveDictionary<Cell, RockPtr>> activeRocks =
        std::make_shared<Platform::Reactive::ReactiveDictionary<Cell, RockPtr>>();
    Platform::Collections::SlotOrderedSet<Cell> walkableNodes;
    Platform::Collections::SlotOrderedSet<RockPtr> attackableRocks;
    Platform::Collections::SlotOrderedSet<Cell> visibleNodes;
    std::shared_ptr<GemFactory> collectibleGemFactory;
    Levels::LevelControllerPtr levelController;
    CrystalBeetleControllerPtr crystalBeetleController;
    std::shared_ptr<RockFactory> rockFactory;
    std::shared_ptr<ActionQueues::IActionQueue> presenterActionQueue;
    std::shared_ptr<const RockConfig> neutralRock;
    Platform::Reactive::CompositeDisposable rockDeathSubscriptions;
    Platform::Collections::SlotOrderedDictionary<const ICollectibleGem*, Platform::Reactive::DisposablePtr>
        gemDeathSubscriptions;
    Platform::Reactive::CompositeDisposable disposables;
    std::shared_ptr<Platform::Reactive::Subject<RockPtr>> onRockDestroyed =
        std::make_shared<Platform::Reactive::Subject<RockPtr>>();
    std::shared_ptr<Platform::Reactive::ReactiveCollection<CollectibleGemPtr>> activeCollectibleGems =
        std::make_shared<Platform::Reactive::ReactiveCollection<CollectibleGemPtr>>();
    std::shared_ptr<Platform::Reactive::Subject<Platform::Runtime::Unit>> onMineGenerated =
        std::make_shared<Platform::Reactive::Subject<Platform::Runtime::Unit>>();
    std::vector<RockPtr> rockGenerationBuffer;
    // The shuffle's keys, beside the buffer and reused with it.
    std::vector<float> shuffleKeys;
    std::vector<std::size_t> shuffleOrder;
};

}  // namespace Halvex::Cragwight::Mine
