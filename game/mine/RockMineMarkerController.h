#pragma once

#include <memory>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "core/ticks/ITickable.h"
#include "game/levels/ILevelController.h"
#include "game/mine/IMineController.h"
#include "game/mine/IRockMineMarkerController.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"

namespace Halvex::Cragwight::Mine {

// The marks. Removing a high-priority mark unmarks the chains of marked rocks
// that no longer reach a diggable rock through marked neighbours; a dead rock
// loses its mark; every level reset and every mine generation clears all
// marks. The rock sets of the chain walk come from a pool, so a tap
// allocates none in steady state.
class RockMineMarkerController final : public IRockMineMarkerController,
                                       public IInitializable,
                                       public Platform::Runtime::IDisposable,
                                       public Ticks::ITickable {
public:
    using RockSet = Platform::Collections::SlotOrderedSet<RockPtr>;

    RockMineMarkerController(MineControllerPtr mineController, Levels::LevelControllerPtr levelController);

    const RockSet& DefaultMarkedRocks() const override { return defaultMarkedRocks; }
    const RockSet& HighPriorityMarkedRocks() const override { return highPriorityMarkedRocks; }
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnAnyMarkedStateChanged() const override {
        return onAnyMarkedStateChanged;
    }
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnHighPrioMarkedStateChanged() const override {
        return onHighPrioMarkedStateChanged;
    }
    bool HasMarkedNeighbour(const IRock& rock) const override;
    void MarkRock(const RockPtr& rock) override;
    void Tick(float) override {}

    void Initialize() override;
    void Dispose() override;

    // Marks, unannounced, the unmarked rocks on a walk from the rock to the
    // nearest other attackable or marked rock (columns first). Nothing in the
    // game calls it.
    void MarkPathToAccessibleRock(const RockPtr& rock);

private:
    static constexpr Cell NeighbourOffsets[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

    void FillMarkedNeighbours(const IRock& rock, RockSet& into) const;
    void UnmarkDisconnected(const RockPtr& rock);
    bool HasConnection(const RockPtr& rock, RockSet& lookedUp);
    void ClearMarks();
    RockSet* TakeSet();
    void GiveBack(RockSet* set);

    MineControllerPtr mineController;
    Levels::LevelControllerPtr levelController;
    RockSet defaultMarkedRocks;
    RockSet highPriorityMarkedRocks;
    std::shared_ptr<Platform::Reactive::Subject<Platform::Runtime::Unit>> onAnyMarkedStateChanged =
        std::make_shared<Platform::Reactive::Subject<Platform::Runtime::Unit>>();
    std::shared_ptr<Platform::Reactive::Subject<Platform::Runtime::Unit>> onHighPrioMarkedStateChanged =
        std::make_shared<Platform::Reactive::Subject<Platform::Runtime::Unit>>();
    Platform::Reactive::CompositeDisposable disposables;
    std::vector<std::unique_ptr<RockSet>> setStore;
    std::vector<RockSet*> pooledRockSets;
};

}  // namespace Halvex::Cragwight::Mine
