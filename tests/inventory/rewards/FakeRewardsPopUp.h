#pragma once

#include <optional>
#include <string>
#include <vector>

#include "inventory/rewards/IRewardsPopUpController.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Halvex::Inventory::Testing {

// The rewards pop-up without scenes: each Show opens at once and stays open
// until the test closes it; every Show is recorded.
class FakeRewardsPopUp final : public IRewardsPopUpController {
public:
    const std::optional<std::string>& Title() const override { return title; }
    const std::vector<InventoryItemPtr>& Rewards() const override { return rewards; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsPopUpOpen() const override { return isOpen; }

    Platform::Tasks::Task<void> Show(std::vector<InventoryItemPtr> shownRewards,
                                     std::optional<std::string> shownTitle) override {
        rewards = std::move(shownRewards);
        title = std::move(shownTitle);
        shows.push_back(rewards);
        isOpen->SetValue(true);
        pending.emplace_back();
        return pending.back().Task();
    }
    // Closes every open pop-up, oldest first.
    void ClosePopUp() override {
        isOpen->SetValue(false);
        std::vector<Platform::Tasks::TaskCompletionSource<void>> closing;
        closing.swap(pending);
        for (const auto& source : closing) source.TrySetResult();
    }

    // The items of every Show, in order.
    std::vector<std::vector<InventoryItemPtr>> shows;

private:
    std::optional<std::string> title;
    std::vector<InventoryItemPtr> rewards;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isOpen =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    std::vector<Platform::Tasks::TaskCompletionSource<void>> pending;
};

}  // namespace Halvex::Inventory::Testing
