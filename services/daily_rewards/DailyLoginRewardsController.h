#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "core/time/ITimeProvider.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "inventory/rewards/IRewardsPopUpController.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/IDisposable.h"
#include "platform/tasks/TaskScope.h"
#include "services/daily_rewards/DailyLoginRewardsConfig.h"
#include "services/daily_rewards/IDailyLoginRewardsController.h"

namespace Halvex::DailyLoginRewards {

// Keeps the cycle position and the claimable state. Whether a reward is due
// is decided at every start from the saved time of the last claim (a claim
// on an earlier local day makes it due at once) and, while the game runs,
// by a count-down to the next local midnight after each claim.
//
// A claim waiting for its pop-up holds the controller's state, not the
// controller, so it may outlive it harmlessly; the count-down ends with the
// controller.
class DailyLoginRewardsController final : public IDailyLoginRewardsController,
                                          public virtual IInitializable,
                                          public virtual Platform::Runtime::IDisposable {
public:
    // The cycle has this many days; an index of CycleLength means "day seven
    // claimed, day one comes next".
    static constexpr std::int32_t CycleLength = 7;

    // `currentRewardIndex` comes from the save: one outside 0 to 7 is
    // clamped into it with a warning.
    DailyLoginRewardsController(const DailyLoginRewardsConfig& dailyRewardsConfig,
                                std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider,
                                std::shared_ptr<Inventory::IInventoryItemCollection> playerInventory,
                                Platform::Runtime::DateTimeOffset lastClaimedDate, std::int32_t currentRewardIndex,
                                std::shared_ptr<Inventory::IRewardsPopUpController> rewardsPopUpController);
    ~DailyLoginRewardsController() override;
    DailyLoginRewardsController(const DailyLoginRewardsController&) = delete;
    DailyLoginRewardsController& operator=(const DailyLoginRewardsController&) = delete;

    const std::vector<DailyReward>& AllDailyRewards() const override { return state->allRewards; }
    Platform::Tasks::Task<void> ClaimReward() override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> CurrentRewardIndex() const override {
        return state->currentRewardIndex;
    }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsClaimable() const override { return state->isClaimable; }
    Platform::Reactive::ObservablePtr<DailyReward> OnRewardClaimed() const override { return state->onRewardClaimed; }
    Platform::Runtime::DateTimeOffset LastClaimedDate() const override { return state->lastClaimedDate; }

    // Due at once when the last claim lies on an earlier local day (day one
    // again after day seven); otherwise counts down to the next midnight.
    // Needs the current engine for the count-down.
    void Initialize() override;
    // Ends the count-down; the claimable state stays as it is.
    void Dispose() override;

private:
    struct State {
        std::shared_ptr<Platform::Reactive::ReactiveProperty<std::int32_t>> currentRewardIndex;
        std::vector<DailyReward> allRewards;
        std::shared_ptr<Inventory::IRewardsPopUpController> rewardsPopUpController;
        std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider;
        std::shared_ptr<Inventory::IInventoryItemCollection> playerInventory;
        std::shared_ptr<Platform::Reactive::Subject<DailyReward>> onRewardClaimed =
            std::make_shared<Platform::Reactive::Subject<DailyReward>>();
        std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isClaimable =
            std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
        Platform::Runtime::DateTimeOffset lastClaimedDate;
        // A claim is waiting for its pop-up: a second one must not grant the
        // same day again.
        bool isClaiming = false;
        // The count-down to the next midnight (it holds the state, so the
        // controller's destructor ends it for good).
        Platform::Tasks::TaskScope countDown;

        void MakeClaimable();
        void StartCountDown(const std::shared_ptr<State>& self);
    };

    static Platform::Tasks::Task<void> Claim(std::shared_ptr<State> state);
    static Platform::Tasks::Task<void> CountDown(std::shared_ptr<State> state,
                                                 Platform::Tasks::CancellationToken token);
    static void ClampSavedIndex(std::int32_t& index);

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Halvex::DailyLoginRewards
