/*
 * Runs a miner on two clocks. TickInternal, driven by the character's tick, drops a rock that went
 * inactive, chooses a new one by day and calls TickMine while the rock is in range. OnFrame,
 * driven by the engine's updates, gathers mark changes and has OnMarkedRocksChanged plan again.
 * Both choose through GetNextRockTarget, and miners learn of each other's choices only through the
 * being-mined flag on the rocks. Initialize makes the subscriptions for one spawn and Dispose ends
 * them.
 */
#include "game/characters/MinerCharacter.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Characters {

using Platform::Engine::Vector2;

MinerCharacter::MinerCharacter(std::shared_ptr<const MinerCharacterConfig> config,
                               std::shared_ptr<Mine::IMinePathfinder> pathfinder,
                               std::shared_ptr<Pipeline> speedPipeline, DayTime::DayTimeControllerPtr dayTimeController,
                               Mine::MineControllerPtr mineController,
                               Mine::RockMineMarkerControllerPtr markerController,
                               Levels::LevelControllerPtr levelController)
    : Character(config, std::move(pathfinder), std::move(speedPipeline), std::move(dayTimeController)),
      config(std::move(config)),
      mineController(std::move(mineController)),
      markerController(std::move(markerController)),
      levelController(std::move(levelController)) {
    if (!this->mineController) throw Platform::Runtime::ArgumentNullException("mineController");
    if (!this->markerController) throw Platform::Runtime::ArgumentNullException("markerController");
    if (!this->levelController) throw Platform::Runtime::ArgumentNullException("levelController");
    targetRock = std::make_shared<Platform::Reactive::ReactiveProperty<Mine::RockPtr>>();
    timeSinceLastMine = std::make_shared<Platform::Reactive::ReactiveProperty<float>>(0.0f);
    const float ticksPerSecond = this->config->MiningTicksPerSecond;
    // Follows both properties, so they must exist before this line. At 2 hits per second, 0.25 s
    // gives 0.5. The clamp matters after a long tick: 1.3 s allows one hit and leaves 0.8 s, which
    // would read as 1.6.
    attackProgress = std::make_shared<Platform::Reactive::ReadOnlyReactiveProperty<float>>(
        Platform::Reactive::CombineLatest(targetRock, timeSinceLastMine,
                                          [ticksPerSecond](const Mine::RockPtr& rock, float seconds) {
                                              if (!rock) return 0.0f;
                                              return std::clamp(seconds * ticksPerSecond, 0.0f, 1.0f);
                                          }),
        0.0f);
}

bool MinerCharacter::IsDay() const {
    return DayTimeController()->IsDay()->Value();
}

void MinerCharacter::OnSpawned(ReturnToPool callback) {
    Character::OnSpawned();
    returnToPool = std::move(callback);
}

void MinerCharacter::Initialize() {
    disposables.Add(levelController->OnResetLevel()->Subscribe([this](int) {
        SetPosition({0, 0});
        SetTarget(nullptr);
        timeSinceLastMine->SetValue(0.0f);
    }));
    // Only changes made by day count; they are taken at the next boundary.
    disposables.Add(markerController->OnAnyMarkedStateChanged()->Subscribe([this](const Platform::Runtime::Unit&) {
        if (IsDay()) markChangePending = true;
    }));
    // A reused miner may still hold a pending change and part of an interval from its last spawn;
    // both start afresh.
    engine = &Platform::Engine::Engine::RequireCurrent();
    sampleElapsed = Platform::Runtime::TimeSpan::Zero();
    markChangePending = false;
    disposables.Add(engine->EveryUpdate().Subscribe([this](const Platform::Runtime::Unit&) { OnFrame(); }));
}

void MinerCharacter::OnFrame() {
    sampleElapsed += Platform::Runtime::TimeSpan::FromSeconds(engine->Time().DeltaTime());
    // A long frame can cross several boundaries: 1.2 s crosses two and leaves 0.2 s. The flag is
    // cleared at the first, so the second plans nothing.
    while (sampleElapsed >= MarkChangeSampleInterval) {
        sampleElapsed -= MarkChangeSampleInterval;
        if (markChangePending) {
            // Cleared before planning, so a change raised during the planning is kept for the next
            // boundary.
            markChangePending = false;
            OnMarkedRocksChanged();
        }
    }
}

void MinerCharacter::Dispose() {
    Character::Dispose();
    if (returnToPool) returnToPool(shared_from_this());
    // Initialize subscribes again at the next spawn. With the old subscriptions still there,
    // OnFrame would run twice a frame and the sample interval would pass in half the time.
    disposables.Clear();
}

void MinerCharacter::OnSpawnedInternal() {
    SetTarget(nullptr);
    timeSinceLastMine->SetValue(0.0f);
}

void MinerCharacter::OnReturnAtNight() {
    // The attack progress drops to 0 with the target, although timeSinceLastMine keeps its value.
    SetTarget(nullptr);
}

void MinerCharacter::TickInternal(float deltaTimeInSeconds) {
    if (const Mine::RockPtr target = targetRock->CurrentValue(); target && !target->IsActive()->Value()) {
        timeSinceLastMine->SetValue(0.0f);
        // GetNextRockTarget(true) passes over flagged rocks, so the flag must not outlive this
        // miner's interest in the rock.
        target->SetBeingMined(false);
        SetTarget(nullptr);
        SetMoveTarget(CellOf(Position()), false);
    }
    if (!targetRock->CurrentValue() && IsDay()) {
        if (Mine::RockPtr next = GetNextRockTarget(true)) {
            SetTarget(next);
            next->SetBeingMined(true);
            SetMoveTarget(next->Position(), true);
        }
    }
    if (const Mine::RockPtr& target = targetRock->CurrentValue()) {
        // Distances are in cells: a rock straight ahead in the next cell is 1.0 away and in range,
        // a diagonal one, at about 1.41, is not.
        if (Vector2::Distance(Position(), WorldOf(target->Position())) <= MiningRange) {
            TickMine(deltaTimeInSeconds);
        } else {
            // Walking time does not count towards a hit, so the wait starts from 0 on arrival.
            timeSinceLastMine->SetValue(0.0f);
        }
    }
}

// At 2 hits per second the interval is 0.5 s: 0.4 s stored plus a tick of 0.2 s makes 0.6 s, which
// gives one hit and leaves 0.1 s. The remainder keeps the average rate steady whatever the frame
// time.
void MinerCharacter::TickMine(float deltaTimeInSeconds) {
    const float interval = 1.0f / config->MiningTicksPerSecond;
    float elapsed = timeSinceLastMine->CurrentValue() + deltaTimeInSeconds;
    // One hit at most per tick; the rest of the time waits for the next.
    const bool hit = elapsed >= interval;
    if (hit) elapsed -= interval;
    // Stored before the damage is dealt, so a change that the hit sets off in this property is not
    // overwritten.
    timeSinceLastMine->SetValue(elapsed);
    if (hit) {
        // A copy: the hit may break the rock, and the mine may let go of it.
        const Mine::RockPtr target = targetRock->CurrentValue();
        target->Damage(config->MiningDamage);
    }
}

// Both loops compete for the same bestKey, the smallest winning. Default marks weigh their
// distance by 1000, so one 2 cells away has key 2000 and loses to a high-priority rock 30 cells
// away with key 30. On equal keys the rock found first stays.
Mine::RockPtr MinerCharacter::GetNextRockTarget(bool ignoreNonIdleRocks) const {
    const auto& attackable = mineController->AttackableRocks();
    const Vector2 from = Position();
    Mine::RockPtr best;
    float bestKey = std::numeric_limits<float>::max();
    for (const Mine::RockPtr& rock : markerController->DefaultMarkedRocks()) {
        if (!attackable.Contains(rock)) continue;
        if (ignoreNonIdleRocks && rock->IsBeingMined()->Value()) continue;
        const float key = 1000.0f * Vector2::Distance(from, WorldOf(rock->Position()));
        if (key < bestKey) {
            bestKey = key;
            best = rock;
        }
    }
    const auto& highPriority = markerController->HighPriorityMarkedRocks();
    // Counts rocks already being mined too. With two attackable ones, both taken, this pass skips
    // both and an idle default rock can win.
    std::size_t attackableHighPriority = 0;
    if (ignoreNonIdleRocks) {
        for (const Mine::RockPtr& rock : highPriority) {
            if (attackable.Contains(rock)) ++attackableHighPriority;
        }
    }
    for (const Mine::RockPtr& rock : highPriority) {
        if (!attackable.Contains(rock)) continue;
        // A single attackable high-priority rock is always a candidate, so
        // every miner joins in on it.
        if (ignoreNonIdleRocks && attackableHighPriority > 1 && rock->IsBeingMined()->Value()) continue;
        const float key = Vector2::Distance(from, WorldOf(rock->Position()));
        if (key < bestKey) {
            bestKey = key;
            best = rock;
        }
    }
    // No idle rock was found, so share one that is being mined. The second call passes false and
    // cannot recurse again; its null means that no marked rock is attackable.
    if (!best && ignoreNonIdleRocks) return GetNextRockTarget(false);
    return best;
}

void MinerCharacter::OnMarkedRocksChanged() {
    // Releases its own rock first; otherwise the search would skip it as taken and the miner could
    // leave a rock that is still the best choice.
    if (const Mine::RockPtr target = targetRock->CurrentValue()) target->SetBeingMined(false);
    Mine::RockPtr choice = GetNextRockTarget(true);
    if (choice != targetRock->CurrentValue()) {
        SetTarget(choice);
        if (choice) {
            SetMoveTarget(choice->Position(), true);
        } else {
            SetMoveTarget(CellOf(Position()), false);
        }
    }
    // Read again, as the target may have changed above. This flags the new rock, or restores the
    // flag on the kept one.
    if (const Mine::RockPtr target = targetRock->CurrentValue()) target->SetBeingMined(true);
}

}  // namespace Halvex::Cragwight::Characters
