/*
 * Runs the daily reward cycle on one shared State. Initialize makes the reward claimable at once
 * or starts a wait for the next day, which ends in the same MakeClaimable. Claim shows the pop-up,
 * grants the items, records the time, moves the index on and starts the wait again. Until
 * Initialize has run, isClaimable is false and a claim only logs an error. Both tasks are static
 * and hold State by shared pointer, so they never touch the controller itself.
 */
#include "services/daily_rewards/DailyLoginRewardsController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::DailyLoginRewards {

namespace {

void LogError(const std::string& message) {
    // Without a current engine the message is dropped.
    if (Platform::Engine::Engine* engine = Platform::Engine::Engine::Current()) engine->Log().Error(message);
}

void LogWarning(const std::string& message) {
    if (Platform::Engine::Engine* engine = Platform::Engine::Engine::Current()) engine->Log().Warning(message);
}

}  // namespace

DailyLoginRewardsController::DailyLoginRewardsController(
    const DailyLoginRewardsConfig& dailyRewardsConfig, std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider,
    std::shared_ptr<Inventory::IInventoryItemCollection> playerInventory,
    Platform::Runtime::DateTimeOffset lastClaimedDate, std::int32_t currentRewardIndex,
    std::shared_ptr<Inventory::IRewardsPopUpController> rewardsPopUpController) {
    if (!timeProvider) throw Platform::Runtime::ArgumentNullException("timeProvider");
    if (!playerInventory) throw Platform::Runtime::ArgumentNullException("playerInventory");
    if (!rewardsPopUpController) throw Platform::Runtime::ArgumentNullException("rewardsPopUpController");
    // Clamped before the property is built from it, so observers never see the raw saved value.
    ClampSavedIndex(currentRewardIndex);
    state->currentRewardIndex =
        std::make_shared<Platform::Reactive::ReactiveProperty<std::int32_t>>(currentRewardIndex);
    state->allRewards.reserve(dailyRewardsConfig.Rewards.size());
    for (const Inventory::SerializableInventoryItemCollection& reward : dailyRewardsConfig.Rewards) {
        state->allRewards.emplace_back(reward.begin(), reward.end());
    }
    state->rewardsPopUpController = std::move(rewardsPopUpController);
    state->timeProvider = std::move(timeProvider);
    state->playerInventory = std::move(playerInventory);
    state->lastClaimedDate = lastClaimedDate;
}

DailyLoginRewardsController::~DailyLoginRewardsController() {
    // A running count-down holds State, and State holds the count-down, so letting go of the
    // pointer alone would not end it.
    state->countDown.Dispose();
}

void DailyLoginRewardsController::ClampSavedIndex(std::int32_t& index) {
    // A saved 9 becomes 7 and a saved -2 becomes 0; 7 itself passes unchanged, as it is a valid
    // resting place.
    const std::int32_t clamped = std::clamp(index, std::int32_t{0}, CycleLength);
    if (clamped == index) return;
    LogWarning("The saved daily reward index " + std::to_string(index) + " lies outside 0 to " +
               std::to_string(CycleLength) + "; it is taken as " + std::to_string(clamped));
    index = clamped;
}

void DailyLoginRewardsController::State::MakeClaimable() {
    // The wrap comes first, so whoever hears isClaimable turn true already finds the index of a
    // day in the cycle: 7 becomes 0, while 3 stays 3.
    if (currentRewardIndex->Value() >= CycleLength) currentRewardIndex->SetValue(0);
    isClaimable->SetValue(true);
}

void DailyLoginRewardsController::State::StartCountDown(const std::shared_ptr<State>& self) {
    countDown.Run(CountDown(self, countDown.Token()));
}

void DailyLoginRewardsController::Initialize() {
    // On a repeated call the earlier wait ends first, so two are not left pending.
    state->countDown.CancelAll();
    if (!state->timeProvider->IsOtherDayInPast(state->lastClaimedDate)) {
        state->StartCountDown(state);
    } else {
        state->MakeClaimable();
    }
}

void DailyLoginRewardsController::Dispose() {
    state->countDown.CancelAll();
}

Platform::Tasks::Task<void> DailyLoginRewardsController::CountDown(std::shared_ptr<State> state,
                                                                   Platform::Tasks::CancellationToken token) {
    // A cancelled wait ends this task as cancelled, which stays quiet.
    Platform::Tasks::Task<void> nextDay = state->timeProvider->WaitUntilNextDay(token);
    co_await nextDay;
    state->MakeClaimable();
}

Platform::Tasks::Task<void> DailyLoginRewardsController::ClaimReward() {
    return Claim(state);
}

Platform::Tasks::Task<void> DailyLoginRewardsController::Claim(std::shared_ptr<State> state) {
    if (!state->isClaimable->Value() || state->isClaiming) {
        LogError("Reward is not claimable");
        co_return;
    }
    const auto IndexedReward = [&state]() -> const DailyReward& {
        const std::int32_t index = state->currentRewardIndex->Value();
        if (index < 0 || static_cast<std::size_t>(index) >= state->allRewards.size()) {
            throw Platform::Runtime::ArgumentOutOfRangeException(
                "The daily reward index " + std::to_string(index) + " is outside the " +
                std::to_string(state->allRewards.size()) + " configured rewards");
        }
        return state->allRewards[static_cast<std::size_t>(index)];
    };

    // An index without a configured list, such as 5 with five lists, throws here, before the flag
    // is set and the pop-up is shown.
    DailyReward reward = IndexedReward();
    state->isClaiming = true;
    try {
        Platform::Tasks::Task<void> shown = state->rewardsPopUpController->Show(reward, std::nullopt);
        co_await shown;
    } catch (...) {
        // A failed pop-up grants nothing; with the flag cleared, the same reward can be claimed
        // again.
        state->isClaiming = false;
        throw;
    }
    state->isClaiming = false;

    // Read again: the index is the controller's, and the pop-up took time.
    reward = IndexedReward();
    // Subscribers hear of the claim before the items are added to the inventory.
    state->onRewardClaimed->OnNext(reward);
    for (const Inventory::InventoryItemPtr& item : reward) state->playerInventory->Add(item, std::nullopt);

    // Set before the index moves: DailyLoginRewardsSaveDataController reads LastClaimedDate when
    // the index changes, and would otherwise save the time of the previous claim.
    state->lastClaimedDate = state->timeProvider->GetNow();
    state->isClaimable->SetValue(false);
    // Claiming day seven moves the index from 6 to 7, where it rests until MakeClaimable wraps it.
    state->currentRewardIndex->SetValue(state->currentRewardIndex->Value() + 1);

    state->StartCountDown(state);
}

}  // namespace Halvex::DailyLoginRewards
