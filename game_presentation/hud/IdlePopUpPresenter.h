#pragma once

#include <memory>
#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/idle_income/IIdleIncomeController.h"
#include "inventory/presenters/InventoryItemAmountPresenter.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Transform.h"
#include "platform/tasks/Task.h"
#include "scenes_ui/flying_icons/IFlyingIconsController.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Cragwight::IdleIncome::Presentation {

// "s_IdlePopUp": what the mine earned while the player was away, for how
// long of the most that counts, and two ways to take it: claim it, or watch
// an ad for twice as much. Coins fly to the counter either way.
class IdlePopUpPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<IIdleIncomeController> {
public:
    static constexpr int ClaimIconLimit = 50;
    static constexpr int DoubleIconLimit = 100;

    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<FlyingIcons::IFlyingIconsController>> flyingIconsController;
    Halvex::Inventory::Presentation::InventoryItemAmountPresenter rewardPresenter;
    Platform::Engine::Handle<UI::TextView> timerText;
    Platform::Engine::Handle<Platform::Engine::Slider> idleTimeSlider;
    std::vector<Platform::Engine::Handle<Platform::Engine::Button>> closeButtons;
    Platform::Engine::Handle<Platform::Engine::Button> watchAdButton;
    Platform::Engine::Handle<Platform::Engine::Transform> flyingIconsSource;

    // The icons a reward is worth: its amount as a whole number, held within
    // the range of an int.
    static std::int32_t IconCount(BigNumber reward);

protected:
    void OnModelChanged(const std::shared_ptr<IIdleIncomeController>& controller) override;
    void OnDestroy() override { rewardPresenter.Dispose(); }

private:
    // Runs apart from the presenter, which may go while the ad shows.
    static Platform::Tasks::Task<void> WatchDoubleIncomeAd(Platform::Engine::Handle<IdlePopUpPresenter> self,
                                                           std::weak_ptr<IIdleIncomeController> weak);
    void Burst(std::int32_t count, std::int32_t limit);
};

}  // namespace Halvex::Cragwight::IdleIncome::Presentation
