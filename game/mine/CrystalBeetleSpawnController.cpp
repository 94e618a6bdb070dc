/*
 * Keeps the beetle coming back by chaining waits, tries and stays. SpawnBeetleAfterDelay leads to
 * TrySpawnBeetle, which either finds no host and waits again, or spawns the beetle and subscribes
 * to its IsActive; the beetle's leaving then starts the next delay. A level reset breaks into this
 * chain at any point and starts it anew, so the pending wait and the despawn subscription must
 * both be dropped first.
 */
#include "game/mine/CrystalBeetleSpawnController.h"

#include <algorithm>
#include <utility>

#include "platform/engine/RandomSource.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/Waits.h"

namespace Halvex::Cragwight::Mine {

CrystalBeetleSpawnController::CrystalBeetleSpawnController(std::shared_ptr<const CrystalBeetleConfig> config,
                                                           CrystalBeetleControllerPtr beetleController,
                                                           MineControllerView mineController,
                                                           Levels::LevelControllerPtr levelController)
    : config(std::move(config)),
      beetleController(std::move(beetleController)),
      mineController(std::move(mineController)),
      levelController(std::move(levelController)) {
    if (!this->config) throw Platform::Runtime::ArgumentNullException("config");
    if (!this->beetleController) throw Platform::Runtime::ArgumentNullException("beetleController");
}

void CrystalBeetleSpawnController::Initialize() {
    if (levelController) {
        std::weak_ptr<CrystalBeetleSpawnController> weak = weak_from_this();
        resetSubscription = levelController->OnResetLevel()->Subscribe([weak](int) {
            auto self = weak.lock();
            if (!self) return;
            // Both are dropped because the beetle leaves on the same signal. If it left first, the
            // wait that started is cancelled here; if it leaves later, the old subscription is
            // gone and starts no second wait.
            self->CancelSpawnWait();
            self->ReleaseDespawnSubscription();
            self->SpawnBeetleAfterDelay(After::Start);
        });
    }
    SpawnBeetleAfterDelay(After::Start);
}

void CrystalBeetleSpawnController::Dispose() {
    CancelSpawnWait();
    tasks.CancelAll();
    ReleaseDespawnSubscription();
    if (auto subscription = std::exchange(resetSubscription, nullptr)) subscription->Dispose();
}

void CrystalBeetleSpawnController::SpawnBeetleAfterDelay(After after) {
    const float seconds = Platform::Engine::RandomSource::Current().Range(config->SpawnDelaySecondsRange.x,
                                                                          config->SpawnDelaySecondsRange.y);
    const Platform::Runtime::TimeSpan delay = Platform::Runtime::TimeSpan::FromSeconds(seconds);
    // Only a fresh start may try without waiting; a failed try falls through to the wait even when
    // the drawn delay is 0.
    if (delay <= Platform::Runtime::TimeSpan::Zero() && after == After::Start) {
        TrySpawnBeetle();
        return;
    }
    CancelSpawnWait();
    spawnBeetleCts.emplace(Platform::Tasks::CancellationTokenSource::CreateLinkedTokenSource({tasks.Token()}));
    Platform::Tasks::CancellationToken token = spawnBeetleCts->Token();
    // After a failed try a delay of 0 or less still waits for the next frame.
    tasks.Run(TrySpawnAfter(delay > Platform::Runtime::TimeSpan::Zero()
                                ? Platform::Tasks::Delay(delay, token)
                                : Platform::Tasks::NextFrame(Platform::Engine::FramePhase::Update, token)));
}

// A cancelled wait ends quietly.
Platform::Tasks::Task<void> CrystalBeetleSpawnController::TrySpawnAfter(Platform::Tasks::Task<void> wait) {
    co_await std::move(wait);
    // The finished source is cleared before the try, so IsWaiting turns false and a wait started
    // by the try does not cancel the one this coroutine came from.
    spawnBeetleCts.reset();
    TrySpawnBeetle();
}

void CrystalBeetleSpawnController::TrySpawnBeetle() {
    RockPtr host = TryGetTargetRock();
    if (!host) {
        SpawnBeetleAfterDelay(After::FailedTry);
        return;
    }
    // The beetle must be active before the subscription below is made, or its current inactive
    // value would count as a departure.
    beetleController->OnSpawned(host);
    ReleaseDespawnSubscription();
    std::weak_ptr<CrystalBeetleSpawnController> weak = weak_from_this();
    // One flag per subscription: the first inactive value starts the next delay, and later ones on
    // the same subscription are ignored.
    auto fired = std::make_shared<bool>(false);
    despawnBeetleSubscription = beetleController->IsActive()->Subscribe([weak, fired](bool active) {
        if (active || *fired) return;
        *fired = true;
        auto self = weak.lock();
        if (!self) return;
        // Released before the next start, since a delay of 0 can spawn at once and store a new
        // subscription, which this call would then dispose.
        self->ReleaseDespawnSubscription();
        self->SpawnBeetleAfterDelay(After::Start);
    });
}

RockPtr CrystalBeetleSpawnController::TryGetTargetRock() {
    // With no view or no mine yet there is no host, and the caller treats that as a failed try.
    MineControllerPtr mine = mineController ? mineController->Value() : nullptr;
    if (!mine) return nullptr;
    Platform::Runtime::IRandom& random = Platform::Engine::RandomSource::Current();
    candidates.clear();
    // A random key for each rock, sorted below, shuffles them; taking the first that passes the
    // checks gives every suitable rock the same chance. Only the keys are compared, and equal keys
    // keep the mine's order.
    for (const RockPtr& rock : mine->AttackableRocks()) candidates.emplace_back(random.Range(0.0f, 1.0f), rock);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const int distance = config->MinDistanceToMinedRock;
    auto isBeingMinedAt = [&mine](Cell cell) {
        // A cell without a rock counts as not being mined.
        RockPtr rock = mine->RockAt(cell);
        return rock && rock->IsBeingMined()->Value();
    };
    RockPtr host;
    for (const auto& [key, rock] : candidates) {
        if (!rock->IsActive()->Value() || rock->IsBeingMined()->Value()) continue;
        const Cell at = rock->Position();
        bool nearMining = false;
        // Looks along the four straight lines, not the diagonals, at steps below the distance.
        // With a distance of 3 and a rock at (5, 5), mining at (7, 5) rules it out, while mining
        // at (8, 5) or (6, 6) does not. A distance of 0 or less skips the search.
        for (int step = 0; step < distance && !nearMining; ++step) {
            nearMining = isBeingMinedAt({at.x + step, at.y}) || isBeingMinedAt({at.x - step, at.y}) ||
                         isBeingMinedAt({at.x, at.y + step}) || isBeingMinedAt({at.x, at.y - step});
        }
        if (nearMining) continue;
        host = rock;
        break;
    }
    // Lets go of the rocks between tries, while the vector can keep its storage for the next one.
    candidates.clear();
    return host;
}

void CrystalBeetleSpawnController::CancelSpawnWait() {
    if (!spawnBeetleCts) return;
    // Taken out of the field before Cancel, so code that runs inside the cancellation already sees
    // no pending wait.
    Platform::Tasks::CancellationTokenSource cancelled = std::move(*spawnBeetleCts);
    spawnBeetleCts.reset();
    cancelled.Cancel();
}

void CrystalBeetleSpawnController::ReleaseDespawnSubscription() {
    // The field is emptied before the disposal, so calling this with nothing subscribed, or twice,
    // does nothing.
    if (auto subscription = std::exchange(despawnBeetleSubscription, nullptr)) subscription->Dispose();
}

}  // namespace Halvex::Cragwight::Mine
