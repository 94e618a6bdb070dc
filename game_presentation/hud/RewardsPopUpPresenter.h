#pragma once

#include <vector>

#include "core/pooled_presenters/PooledReactiveAssetReferenceComponents.h"
#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "inventory/items/IInventoryItem.h"
#include "inventory/rewards/IRewardsPopUpController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScope.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Cragwight::Inventory::Presentation {

// "s_RewardsPopUp": the title and the granted items, in a grid of up to
// eight or a scrolling grid beyond that, and the buttons that close it.
//
// It follows the controller's open state as well as its own scene: when one
// pop-up closes and the next opens within a frame the scene stays loaded,
// and only the open state tells that other rewards are on show. The
// controller raises that state before it stores the new title and items, so
// the presenter reads them at the late update of the same frame.
class RewardsPopUpPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Halvex::Inventory::IRewardsPopUpController> {
public:
    // More than this many items scroll.
    static constexpr std::size_t PlainGridCapacity = 8;

    std::vector<Platform::Engine::Handle<Platform::Engine::Button>> closeButtons;
    Platform::Engine::Handle<UI::TextView> titleView;
    Platform::Engine::Handle<Platform::Engine::GameObject> defaultItemView;
    Platform::Engine::Handle<Platform::Engine::GameObject> scrollableDefaultItemView;
    ReactiveAssets::PooledReactiveAssetReferenceComponents<Halvex::Inventory::IInventoryItem> defaultItemPresenters;
    ReactiveAssets::PooledReactiveAssetReferenceComponents<Halvex::Inventory::IInventoryItem>
        scrollableDefaultItemPresenters;

protected:
    void OnModelChanged(const std::shared_ptr<Halvex::Inventory::IRewardsPopUpController>& controller) override;
    void OnModelChangedToNull() override;

private:
    void Show(const Halvex::Inventory::IRewardsPopUpController& controller);
    static Platform::Tasks::Task<void> ShowLater(Platform::Engine::Handle<RewardsPopUpPresenter> self,
                                                 std::weak_ptr<Halvex::Inventory::IRewardsPopUpController> controller,
                                                 Platform::Tasks::CancellationToken token);
    void OnDestroy() override { refreshes.Dispose(); }

    // The refreshes waiting for the late update.
    Platform::Tasks::TaskScope refreshes;
};

}  // namespace Halvex::Cragwight::Inventory::Presentation
