/*
 * Keeps two sets of marked rocks, default and high priority, and tells observers when they change.
 * MarkRock moves a rock through the marks, and taking a high-priority mark away starts a walk over
 * neighbouring marks that drops those left without a link to an attackable rock. Initialize
 * subscribes to the mine and level events that remove marks, and Dispose ends those subscriptions.
 * The walks borrow their working sets through TakeSet and must return them through GiveBack.
 */
#include "game/mine/RockMineMarkerController.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Mine {

using Platform::Runtime::Unit;

RockMineMarkerController::RockMineMarkerController(MineControllerPtr mineController,
                                                   Levels::LevelControllerPtr levelController)
    : mineController(std::move(mineController)), levelController(std::move(levelController)) {
    if (!this->mineController) throw Platform::Runtime::ArgumentNullException("mineController");
}

void RockMineMarkerController::Initialize() {
    // The removed rock is in at most one set, so the other Remove changes nothing; the change is
    // announced even when the rock had no mark.
    disposables.Add(mineController->ActiveRocks()->ObserveRemove()->Subscribe([this](const auto& removal) {
        defaultMarkedRocks.Remove(removal.Value);
        highPriorityMarkedRocks.Remove(removal.Value);
        onAnyMarkedStateChanged->OnNext(Unit{});
    }));
    disposables.Add(mineController->ActiveRocks()->ObserveReset()->Subscribe([this](Unit) { ClearMarks(); }));
    // The level controller may be null, and then only the mine's events clear the marks.
    if (levelController) disposables.Add(levelController->OnResetLevel()->Subscribe([this](int) { ClearMarks(); }));
    disposables.Add(mineController->OnMineGenerated()->Subscribe([this](Unit) { ClearMarks(); }));
}

void RockMineMarkerController::Dispose() {
    disposables.Clear();
}

bool RockMineMarkerController::HasMarkedNeighbour(const IRock& rock) const {
    for (Cell offset : NeighbourOffsets) {
        RockPtr neighbour = mineController->RockAt(rock.Position() + offset);
        if (neighbour && IsMarked(neighbour)) return true;
    }
    return false;
}

// Each call moves the rock one step round a cycle: unmarked, default, high priority, unmarked. The
// mark is removed before UnmarkDisconnected runs, so the rock no longer counts as a link for its
// neighbours.
void RockMineMarkerController::MarkRock(const RockPtr& rock) {
    if (!rock) throw Platform::Runtime::ArgumentNullException("rock");
    if (defaultMarkedRocks.Remove(rock)) {
        highPriorityMarkedRocks.Add(rock);
        onHighPrioMarkedStateChanged->OnNext(Unit{});
    } else if (highPriorityMarkedRocks.Remove(rock)) {
        onHighPrioMarkedStateChanged->OnNext(Unit{});
        UnmarkDisconnected(rock);
    } else {
        defaultMarkedRocks.Add(rock);
    }
    onAnyMarkedStateChanged->OnNext(Unit{});
}

void RockMineMarkerController::FillMarkedNeighbours(const IRock& rock, RockSet& into) const {
    for (Cell offset : NeighbourOffsets) {
        RockPtr neighbour = mineController->RockAt(rock.Position() + offset);
        if (neighbour && IsMarked(neighbour)) into.Add(neighbour);
    }
}

// Checks each marked neighbour and, where one has lost its connection, unmarks it and repeats from
// there. With marks in a row A, B, C and none of them attackable, unmarking A drops B, whose own
// call then drops C.
void RockMineMarkerController::UnmarkDisconnected(const RockPtr& rock) {
    RockSet* neighbours = TakeSet();
    RockSet* lookedUp = TakeSet();
    FillMarkedNeighbours(*rock, *neighbours);
    for (const RockPtr& neighbour : *neighbours) {
        // Each neighbour needs a fresh search, since rocks visited for the previous one would be
        // skipped and could hide a valid route.
        lookedUp->Clear();
        if (HasConnection(neighbour, *lookedUp)) continue;
        defaultMarkedRocks.Remove(neighbour);
        highPriorityMarkedRocks.Remove(neighbour);
        onAnyMarkedStateChanged->OnNext(Unit{});
        UnmarkDisconnected(neighbour);
    }
    GiveBack(neighbours);
    GiveBack(lookedUp);
}

// Searches depth first through marked neighbours until it meets an attackable rock. Every rock
// entered is added to lookedUp first, so loops of marks cannot recurse forever.
bool RockMineMarkerController::HasConnection(const RockPtr& rock, RockSet& lookedUp) {
    if (mineController->AttackableRocks().Contains(rock)) return true;
    RockSet* marked = TakeSet();
    FillMarkedNeighbours(*rock, *marked);
    bool connected = false;
    for (const RockPtr& neighbour : *marked) {
        if (lookedUp.Contains(neighbour)) continue;
        lookedUp.Add(neighbour);
        if (HasConnection(neighbour, lookedUp)) {
            connected = true;
            break;
        }
    }
    GiveBack(marked);
    return connected;
}

void RockMineMarkerController::ClearMarks() {
    defaultMarkedRocks.Clear();
    highPriorityMarkedRocks.Clear();
    onAnyMarkedStateChanged->OnNext(Unit{});
}

// Each recursion level takes its own set, because callers are still iterating over theirs. The
// sets live behind unique_ptr, so their addresses hold when setStore grows.
RockMineMarkerController::RockSet* RockMineMarkerController::TakeSet() {
    if (pooledRockSets.empty()) {
        setStore.push_back(std::make_unique<RockSet>());
        return setStore.back().get();
    }
    RockSet* set = pooledRockSets.back();
    pooledRockSets.pop_back();
    set->Clear();
    return set;
}

void RockMineMarkerController::GiveBack(RockSet* set) {
    pooledRockSets.push_back(set);
}

void RockMineMarkerController::MarkPathToAccessibleRock(const RockPtr& rock) {
    if (!rock) throw Platform::Runtime::ArgumentNullException("rock");
    const Cell from = rock->Position();
    RockPtr nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    // The comparison is strict, so on equal distance the earlier candidate stays: attackable rocks
    // win over default marks, and those over high-priority ones.
    auto consider = [&](const RockSet& rocks) {
        for (const RockPtr& candidate : rocks) {
            if (candidate == rock) continue;
            const Cell at = candidate->Position();
            const auto dx = static_cast<float>(at.x - from.x);
            const auto dy = static_cast<float>(at.y - from.y);
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance < nearestDistance) {
                nearest = candidate;
                nearestDistance = distance;
            }
        }
    };
    consider(mineController->AttackableRocks());
    consider(defaultMarkedRocks);
    consider(highPriorityMarkedRocks);
    if (!nearest) return;
    const Cell to = nearest->Position();
    Cell at = from;
    // Steps before marking, so the starting rock itself is left as it was. From (0, 0) to (2, -1)
    // the walk visits (1, 0), (2, 0) and (2, -1), passing over cells without a rock.
    while (at != to) {
        if (at.x != to.x) {
            at.x += at.x < to.x ? 1 : -1;
        } else {
            at.y += at.y < to.y ? 1 : -1;
        }
        RockPtr onPath = mineController->RockAt(at);
        if (onPath && !IsMarked(onPath)) defaultMarkedRocks.Add(onPath);
    }
}

}  // namespace Halvex::Cragwight::Mine
