/*
 * Runs one reusable beetle through its stays in the rocks. OnSpawned ties it to a host, refills
 * its health and starts a timed wait; the end of that wait, a health of 0 and a level reset all
 * lead to DespawnBeetle, which undoes the tie and lowers IsActive. Whoever watches IsActive can
 * then spawn the same object again, so each stay must end its own wait and health subscription.
 */
#include "game/mine/CrystalBeetleController.h"

#include <cstdint>
#include <utility>

#include "game/defence/health/HealthController.h"
#include "platform/engine/RandomSource.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Saturating.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/Waits.h"

namespace Halvex::Cragwight::Mine {

namespace {

constexpr const char* NoRewardMessage =
    "Specified argument was out of the range of valid values. (Parameter 'No reward found')";

}  // namespace

CrystalBeetleController::CrystalBeetleController(std::shared_ptr<const CrystalBeetleConfig> config,
                                                 Levels::LevelControllerPtr levelController)
    : config(std::move(config)), levelController(std::move(levelController)) {
    if (!this->config) throw Platform::Runtime::ArgumentNullException("config");
    health = std::make_shared<Health::HealthController>(this->config->BeetleHealth);
}

void CrystalBeetleController::Initialize() {
    // Without a level controller the beetle still works, but no reset makes it leave.
    if (!levelController) return;
    std::weak_ptr<CrystalBeetleController> weak = weak_from_this();
    disposables.Add(levelController->OnResetLevel()->Subscribe([weak](int) {
        if (auto beetle = weak.lock()) beetle->DespawnBeetle();
    }));
}

void CrystalBeetleController::Dispose() {
    CancelDespawnWait();
    tasks.CancelAll();
    if (auto subscription = std::exchange(healthSubscription, nullptr)) subscription->Dispose();
    if (currentRockTarget) currentRockTarget->SetCrystalBeetle(nullptr);
    disposables.Clear();
}

void CrystalBeetleController::OnSpawned(const RockPtr& target) {
    if (!target) throw Platform::Runtime::ArgumentNullException("target");
    // A spawn may come while an earlier stay is still running, so its wait and health subscription
    // end first; otherwise they could cut the new stay short.
    CancelDespawnWait();
    if (auto subscription = std::exchange(healthSubscription, nullptr)) subscription->Dispose();

    currentRockTarget = target;
    position = target->Position();
    target->SetCrystalBeetle(this);
    // Refilled before the subscription below: after a beetle was killed, the old 0 would otherwise
    // make the new one leave at once.
    health->Reset();
    std::weak_ptr<CrystalBeetleController> weak = weak_from_this();
    healthSubscription = health->HealthPercentage()->Subscribe([weak](float percentage) {
        if (percentage > 0.0f) return;
        if (auto beetle = weak.lock()) beetle->DespawnBeetle();
    });
    isActive->SetValue(true);

    const float seconds = Platform::Engine::RandomSource::Current().Range(config->TimeDespawnBeetleSecondsRange.x,
                                                                          config->TimeDespawnBeetleSecondsRange.y);
    CancelDespawnWait();
    // Linked to the task scope, so the wait ends either through CancelDespawnWait or when the
    // scope cancels everything.
    despawnCts.emplace(Platform::Tasks::CancellationTokenSource::CreateLinkedTokenSource({tasks.Token()}));
    tasks.Run(DespawnAfter(Platform::Runtime::TimeSpan::FromSeconds(seconds), despawnCts->Token()));
}

// In scaled game time on the update; a cancelled wait ends quietly.
Platform::Tasks::Task<void> CrystalBeetleController::DespawnAfter(Platform::Runtime::TimeSpan wait,
                                                                  Platform::Tasks::CancellationToken token) {
    // A cancelled wait leaves the coroutine here, so the despawn below runs only after a full
    // wait.
    co_await Platform::Tasks::Delay(wait, token);
    DespawnBeetle();
}

std::shared_ptr<CollectibleGemConfig> CrystalBeetleController::GetReward() {
    std::int64_t total = 0;
    for (const CrystalBeetleConfig::Reward& reward : config->Rewards) total += reward.Weight;
    if (total <= 0) throw Platform::Runtime::ArgumentOutOfRangeException(NoRewardMessage);
    // Weights 3 and 1 give a total of 4 and a draw from 0 to 3: 0, 1 and 2 pick the first reward
    // and 3 the second. The sum is kept in 64 bits and clamped for the draw.
    const int r = Platform::Engine::RandomSource::Current().Range(0, Platform::Runtime::SaturateToInt32(total));
    std::int64_t sum = 0;
    for (const CrystalBeetleConfig::Reward& reward : config->Rewards) {
        sum += reward.Weight;
        // The strict comparison means a reward of weight 0 is never picked. A reward without a
        // config reference gives null.
        if (sum > r) return reward.CollectibleGemConfig ? reward.CollectibleGemConfig->Value() : nullptr;
    }
    // The final sum equals the total, which is above any draw, so the loop has returned before
    // this point.
    throw Platform::Runtime::ArgumentOutOfRangeException(NoRewardMessage);
}

void CrystalBeetleController::DespawnBeetle() {
    CancelDespawnWait();
    if (auto subscription = std::exchange(healthSubscription, nullptr)) subscription->Dispose();
    if (currentRockTarget) currentRockTarget->SetCrystalBeetle(nullptr);
    // Must stay last: a subscriber may spawn the beetle again from inside this call, and any
    // clean-up after it would undo the new stay.
    isActive->SetValue(false);
}

void CrystalBeetleController::CancelDespawnWait() {
    if (!despawnCts) return;
    // Taken out first: the cancellation runs the waiting coroutine's end at
    // once, inside Cancel.
    Platform::Tasks::CancellationTokenSource cancelled = std::move(*despawnCts);
    despawnCts.reset();
    cancelled.Cancel();
}

}  // namespace Halvex::Cragwight::Mine
