/*
 * Answers the mine interface straight from public members that a test fills by hand. Nothing is
 * derived from anything else: adding a walkable cell changes neither the rocks nor the visible or
 * attackable sets, so a test has to keep them consistent where that matters.
 */
#pragma once

#include <initializer_list>
#include <memory>

#include "game/mine/IMineController.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/reactive/ReactiveDictionary.h"
#include "platform/reactive/Subject.h"

namespace Halvex::Cragwight::Mine::Testing {

// A mine of walkable cells only, for the path finder.
class FakeMine final : public IMineController {
public:
    FakeMine() = default;
    FakeMine(std::initializer_list<Cell> cells) {
        for (Cell cell : cells) walkable.Add(cell);
    }

    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveDictionary<Cell, RockPtr>> ActiveRocks() const override {
        return rocks;
    }
    // The three sets are returned by reference to the live members: a caller sees later edits at
    // once, and the reference is good only as long as this object.
    const Platform::Collections::SlotOrderedSet<RockPtr>& AttackableRocks() const override { return attackable; }
    const Platform::Collections::SlotOrderedSet<Cell>& VisibleNodes() const override { return visible; }
    const Platform::Collections::SlotOrderedSet<Cell>& WalkableNodes() const override { return walkable; }
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveCollection<CollectibleGemPtr>> ActiveCollectibleGems()
        const override {
        return gems;
    }
    // Emits only when a test pushes a rock into the subject itself; removing one from the
    // dictionary raises nothing.
    Platform::Reactive::ObservablePtr<RockPtr> OnRockDestroyed() const override { return destroyed; }
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnMineGenerated() const override { return generated; }
    void Generate(const MineConfig&) override {}

    // May be cleared and refilled between searches, so one path finder can serve many grids.
    Platform::Collections::SlotOrderedSet<Cell> walkable;
    Platform::Collections::SlotOrderedSet<Cell> visible;
    Platform::Collections::SlotOrderedSet<RockPtr> attackable;
    std::shared_ptr<Platform::Reactive::ReactiveDictionary<Cell, RockPtr>> rocks =
        std::make_shared<Platform::Reactive::ReactiveDictionary<Cell, RockPtr>>();
    std::shared_ptr<Platform::Reactive::ReactiveCollection<CollectibleGemPtr>> gems =
        std::make_shared<Platform::Reactive::ReactiveCollection<CollectibleGemPtr>>();
    std::shared_ptr<Platform::Reactive::Subject<RockPtr>> destroyed =
        std::make_shared<Platform::Reactive::Subject<RockPtr>>();
    std::shared_ptr<Platform::Reactive::Subject<Platform::Runtime::Unit>> generated =
        std::make_shared<Platform::Reactive::Subject<Platform::Runtime::Unit>>();
};

}  // namespace Halvex::Cragwight::Mine::Testing
