#pragma once

#include <memory>

#include "game/mine/IRock.h"
#include "platform/collections/SlotOrderedSet.h"
#include "platform/reactive/IObservable.h"

namespace Halvex::Cragwight::Mine {

// The rocks the player marked for digging: default marks and high-priority
// marks; a rock is in at most one of the sets. Miners choose from them.
class IRockMineMarkerController : public virtual Platform::Runtime::Object {
public:
    ~IRockMineMarkerController() override = default;

    virtual const Platform::Collections::SlotOrderedSet<RockPtr>& DefaultMarkedRocks() const = 0;
    virtual const Platform::Collections::SlotOrderedSet<RockPtr>& HighPriorityMarkedRocks() const = 0;
    virtual Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnAnyMarkedStateChanged() const = 0;
    virtual Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnHighPrioMarkedStateChanged() const = 0;
    // Whether a neighbour (up, right, down, left) is marked.
    virtual bool HasMarkedNeighbour(const IRock& rock) const = 0;
    // One tap: unmarked -> default -> high priority -> unmarked.
    virtual void MarkRock(const RockPtr& rock) = 0;

    bool IsMarked(const RockPtr& rock) const {
        return DefaultMarkedRocks().Contains(rock) || HighPriorityMarkedRocks().Contains(rock);
    }
};

using RockMineMarkerControllerPtr = std::shared_ptr<IRockMineMarkerController>;

}  // namespace Halvex::Cragwight::Mine
