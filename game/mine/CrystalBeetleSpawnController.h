#pragma once

#include <memory>
#include <optional>

#include "core/lifecycle/IInitializable.h"
#include "game/levels/ILevelController.h"
#include "game/mine/ICrystalBeetleController.h"
#include "game/mine/IMineController.h"
#include "game/mine/configs/CrystalBeetleConfig.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScope.h"

namespace Halvex::Cragwight::Mine {

// The beetle's spawn loop: wait a drawn delay, hide the beetle in a random
// idle diggable rock far enough from the rocks being mined, and once it has
// left, wait again. Every level reset starts a fresh wait, so exactly one is
// pending after a reset.
//
// A delay of 0 or less tries at once, but a try that finds no host starts a
// wait of at least one frame: with no host anywhere (no mine yet, or every
// rock taken), retrying at once would recurse without end.
class CrystalBeetleSpawnController final : public IInitializable,
                                           public Platform::Runtime::IDisposable,
                                           public std::enable_shared_from_this<CrystalBeetleSpawnController> {
public:
    // The mine controller is bound after this object: read when needed.
    using MineControllerView = Platform::Reactive::ReadOnlyReactivePropertyPtr<MineControllerPtr>;

    CrystalBeetleSpawnController(std::shared_ptr<const CrystalBeetleConfig> config,
                                 CrystalBeetleControllerPtr beetleController, MineControllerView mineController,
                                 Levels::LevelControllerPtr levelController);

    // Subscribes to the level resets and starts the first wait at once.
    void Initialize() override;
    // Cancels the pending wait.
    void Dispose() override;

    bool IsWaiting() const { return spawnBeetleCts.has_value(); }

private:
    enum class After { Start, FailedTry };

    void SpawnBeetleAfterDelay(After after);
    Platform::Tasks::Task<void> TrySpawnAfter(Platform::Tasks::Task<void> wait);
    void TrySpawnBeetle();
    RockPtr TryGetTargetRock();
    void CancelSpawnWait();
    void ReleaseDespawnSubscription();

    std::optional<Platform::Tasks::CancellationTokenSource> spawnBeetleCts;
    Platform::Reactive::DisposablePtr despawnBeetleSubscription;
    std::shared_ptr<const CrystalBeetleConfig> config;
    CrystalBeetleControllerPtr beetleController;
    MineControllerView mineController;
    Levels::LevelControllerPtr levelController;
    Platform::Reactive::DisposablePtr resetSubscription;
    // Reused by every host choice.
    std::vector<std::pair<float, RockPtr>> candidates;
    // The spawn wait; last, so it ends before the rest goes.
    Platform::Tasks::TaskScope tasks;
};

}  // namespace Halvex::Cragwight::Mine
