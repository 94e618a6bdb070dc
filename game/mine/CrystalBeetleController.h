#pragma once

#include <memory>
#include <optional>

#include "core/lifecycle/IInitializable.h"
#include "game/levels/ILevelController.h"
#include "game/mine/ICrystalBeetleController.h"
#include "game/mine/IRock.h"
#include "game/mine/configs/CrystalBeetleConfig.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScope.h"

namespace Halvex::Cragwight::Mine {

// The beetle. A spawn hides it in a rock at full health and starts its
// despawn wait (one draw, in scaled game time); it leaves when the wait ends,
// when its health reaches 0 (the mine then drops its reward and destroys the
// rock) or at a level reset. Leaving keeps Position and the host rock.
class CrystalBeetleController final : public ICrystalBeetleController,
                                      public IInitializable,
                                      public Platform::Runtime::IDisposable,
                                      public std::enable_shared_from_this<CrystalBeetleController> {
public:
    CrystalBeetleController(std::shared_ptr<const CrystalBeetleConfig> config,
                            Levels::LevelControllerPtr levelController);

    const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& IsActive() const override { return isActiveView; }
    const Health::HealthControllerPtr& Health() const override { return health; }
    Cell Position() const override { return position; }
    const RockPtr& HostRock() const { return currentRockTarget; }

    void OnSpawned(const RockPtr& target) override;
    void Damage(float damage) override { health->Damage(damage); }
    // Walks the rewards in order adding up weights against one int draw in
    // [0, total); ArgumentOutOfRangeException "No reward found" without a
    // positive total.
    std::shared_ptr<CollectibleGemConfig> GetReward() override;

    // Every level reset makes the beetle leave.
    void Initialize() override;
    void Dispose() override;

private:
    void DespawnBeetle();
    void CancelDespawnWait();
    Platform::Tasks::Task<void> DespawnAfter(Platform::Runtime::TimeSpan wait,
                                             Platform::Tasks::CancellationToken token);

    Health::HealthControllerPtr health;
    Cell position;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isActive =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> isActiveView = isActive;
    std::shared_ptr<const CrystalBeetleConfig> config;
    Levels::LevelControllerPtr levelController;
    Platform::Reactive::CompositeDisposable disposables;
    std::optional<Platform::Tasks::CancellationTokenSource> despawnCts;
    Platform::Reactive::DisposablePtr healthSubscription;
    RockPtr currentRockTarget;
    // The despawn wait; last, so it ends before the rest goes.
    Platform::Tasks::TaskScope tasks;
};

}  // namespace Halvex::Cragwight::Mine
