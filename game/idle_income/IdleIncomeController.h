#pragma once

#include <memory>

#include "core/lifecycle/IInitializable.h"
#include "core/time/ITimeProvider.h"
#include "game/idle_income/IIdleIncomeController.h"
#include "game/idle_income/IdleIncomeConfig.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "platform/tasks/TaskScope.h"
#include "scenes_ui/scene_management/ISceneLoader.h"
#include "services/ads/IRewardedAd.h"
#include "services/sessions/ISessionProvider.h"

namespace Halvex::Cragwight::IdleIncome {

// The idle income as the start-up installs it: the pop-up is the loader of
// "s_IdlePopUp", the ad the one of "DoubleIdleIncome", the income per second
// the sum over the income generators (IdleIncomePerSecond).
//
// The check: with the pop-up closed, the time since the last claim (UTC) is
// measured; below the minimum nothing happens and the time keeps adding up;
// above the maximum it counts as the maximum. The last claim then moves to
// now, and the time in seconds times the income per second is the reward;
// a reward other than 0 opens the pop-up. A time away below zero (the
// device clock was set back) pays nothing.
class IdleIncomeController final : public IIdleIncomeController,
                                   public virtual IInitializable,
                                   public virtual Platform::Runtime::IDisposable {
public:
    IdleIncomeController(std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider,
                         std::shared_ptr<SessionManagement::ISessionProvider> sessionProvider,
                         std::shared_ptr<SceneManagement::ISceneLoader> idlePopUpLoader,
                         std::shared_ptr<const IdleIncomeConfig> config,
                         std::shared_ptr<::Halvex::Inventory::IInventoryItemCollection> playerInventory,
                         Platform::Runtime::DateTimeOffset lastClaimedTime,
                         std::shared_ptr<Ads::IRewardedAd> doubleIncomeAd,
                         Platform::Reactive::ReadOnlyReactivePropertyPtr<BigNumber> idleIncomePerSecond);
    ~IdleIncomeController() override;
    IdleIncomeController(const IdleIncomeController&) = delete;
    IdleIncomeController& operator=(const IdleIncomeController&) = delete;

    Platform::Reactive::ReadOnlyReactivePropertyPtr<Platform::Runtime::DateTimeOffset> LastClaimedTime()
        const override {
        return lastClaimedTime;
    }
    BigNumber LastIdleReward() const override { return lastIdleReward; }
    Platform::Runtime::TimeSpan CurrentIdleTime() const override { return currentIdleTime; }
    Platform::Runtime::TimeSpan MaxIdleTime() const override { return config->MaxIdleTime(); }
    bool IsPopUpLoaded() const { return isPopUpLoaded->Value(); }

    void ClaimIdleReward() override;
    Platform::Tasks::Task<bool> WatchDoubleIncomeAd() override;

    // Ten frames after the call, the first check; then one at every new
    // play session. Needs the current engine.
    void Initialize() override;
    void Dispose() override;

private:
    Platform::Tasks::Task<void> StartChecking(Platform::Tasks::CancellationToken token);
    void TryOpenIdleRewardPopUp(Platform::Runtime::TimeSpan minIdleTime, Platform::Runtime::TimeSpan maxIdleTime);
    void TryOpenIdleRewardPopUp() { TryOpenIdleRewardPopUp(config->MinIdleTime(), config->MaxIdleTime()); }
    void ClosePopUp();
    void AddSoftCurrency(BigNumber amount);

    std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider;
    std::shared_ptr<SessionManagement::ISessionProvider> sessionProvider;
    std::shared_ptr<SceneManagement::ISceneLoader> idlePopUpLoader;
    std::shared_ptr<const IdleIncomeConfig> config;
    std::shared_ptr<::Halvex::Inventory::IInventoryItemCollection> playerInventory;
    std::shared_ptr<Ads::IRewardedAd> doubleIncomeAd;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<BigNumber> idleIncomePerSecond;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<Platform::Runtime::DateTimeOffset>> lastClaimedTime;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isPopUpLoaded =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    BigNumber lastIdleReward = BigNumber::Zero();
    Platform::Runtime::TimeSpan currentIdleTime;
    Platform::Reactive::CompositeDisposable disposables;
    // An ad's result may come after the controller went.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    Platform::Tasks::TaskScope scope;
};

}  // namespace Halvex::Cragwight::IdleIncome
