#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inventory/rewards/IRewardsPopUpController.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "scenes_ui/scene_management/ISceneLoader.h"

namespace Halvex::Inventory {

// Opens the rewards pop-up scene through its loader (the one bound under
// "s_RewardsPopUp") and completes the pending Show when the pop-up's
// presenter calls ClosePopUp. ClosePopUp while no pop-up is open does
// nothing (a second click on a close button in the same frame).
//
// Its pending Shows hold the controller's state rather than the controller,
// so one still waiting when the controller goes ends harmlessly: the
// controller lets go of the open pop-up's completion, which ends the Show
// waiting on it as canceled (the state holds the completion and the Show's
// frame holds the state, so neither would go on its own).
class RewardsPopUpController final : public IRewardsPopUpController {
public:
    explicit RewardsPopUpController(std::shared_ptr<SceneManagement::ISceneLoader> sceneLoader);
    ~RewardsPopUpController() override;
    RewardsPopUpController(const RewardsPopUpController&) = delete;
    RewardsPopUpController& operator=(const RewardsPopUpController&) = delete;

    const std::optional<std::string>& Title() const override { return state->title; }
    const std::vector<InventoryItemPtr>& Rewards() const override { return state->rewards; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsPopUpOpen() const override { return state->isPopUpOpen; }

    Platform::Tasks::Task<void> Show(std::vector<InventoryItemPtr> rewards, std::optional<std::string> title) override;
    void ClosePopUp() override;

private:
    struct State {
        std::shared_ptr<SceneManagement::ISceneLoader> sceneLoader;
        std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isPopUpOpen =
            std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
        // The completion of the Show whose pop-up is open.
        std::optional<Platform::Tasks::TaskCompletionSource<void>> completionSource;
        // The loader that opened the open pop-up, which closes it.
        std::shared_ptr<SceneManagement::ISceneLoader> lastSceneLoader;
        std::optional<std::string> title;
        std::vector<InventoryItemPtr> rewards;
    };

    static Platform::Tasks::Task<void> ShowWith(std::shared_ptr<State> state,
                                                std::shared_ptr<SceneManagement::ISceneLoader> sceneLoader,
                                                std::vector<InventoryItemPtr> rewards,
                                                std::optional<std::string> title);

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Halvex::Inventory
