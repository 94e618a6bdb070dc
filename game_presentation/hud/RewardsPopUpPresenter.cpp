/*
 * Fills the rewards pop-up from its controller, at once when the model is set and again at each
 * later opening. A reopening goes through ShowLater, which waits for the late update and then
 * calls Show if presenter and controller are both still there. Show picks one of two item lists
 * and empties the other, so at most one holds rewards.
 */
#include "game_presentation/hud/RewardsPopUpPresenter.h"

#include <memory>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/tasks/Waits.h"
#include "scenes_ui/scene_management/SceneRoot.h"

namespace Halvex::Cragwight::Inventory::Presentation {

using Halvex::Inventory::IRewardsPopUpController;

namespace {

void SetShown(const Platform::Engine::Handle<Platform::Engine::GameObject>& object, bool shown) {
    if (auto* live = object.Get()) live->SetActive(shown);
}

// A list never filled has nothing to give back (and may have no parent).
void Clear(ReactiveAssets::PooledReactiveAssetReferenceComponents<Halvex::Inventory::IInventoryItem>& list) {
    if (list.FilledActiveComponents()) list.Clear();
}

}  // namespace

void RewardsPopUpPresenter::OnModelChanged(const std::shared_ptr<IRewardsPopUpController>& controller) {
    std::weak_ptr<IRewardsPopUpController> weak = controller;
    for (const auto& button : closeButtons) {
        if (auto* live = button.Get()) {
            // Clicks count only while the scene is interactable, and the weak pointer keeps the
            // button from extending the controller's life.
            ModelSubscriptions().Add(SceneManagement::SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
                *live->OnClickAsObservable(), *this, [weak](const Platform::Runtime::Unit&) {
                    if (auto owner = weak.lock()) owner->ClosePopUp();
                }));
        }
    }
    Platform::Engine::Handle<RewardsPopUpPresenter> self(this);
    // The first value is skipped because the direct Show call below already covers the present
    // state. Closing needs no refresh, so only true starts one.
    ModelSubscriptions().Add(
        Platform::Reactive::Skip(controller->IsPopUpOpen(), 1)->Subscribe([this, self, weak](bool open) {
            if (open) refreshes.Run(ShowLater(self, weak, refreshes.Token()));
        }));
    Show(*controller);
}

// The arguments are taken by value so that the coroutine holds its own copies across the wait.
// Being static, it reaches the presenter only through the handle, checked after resuming.
Platform::Tasks::Task<void> RewardsPopUpPresenter::ShowLater(Platform::Engine::Handle<RewardsPopUpPresenter> self,
                                                             std::weak_ptr<IRewardsPopUpController> controller,
                                                             Platform::Tasks::CancellationToken token) {
    Platform::Tasks::Task<void> late = Platform::Tasks::Yield(Platform::Engine::FramePhase::LateUpdate, token);
    co_await late;
    RewardsPopUpPresenter* live = self.Get();
    auto owner = controller.lock();
    if (live != nullptr && owner && live->IsActiveAndEnabled()) live->Show(*owner);
}

void RewardsPopUpPresenter::Show(const IRewardsPopUpController& controller) {
    // A missing or empty title leaves the view's text as it was.
    if (const auto& title = controller.Title(); title && !title->empty()) {
        if (auto* view = titleView.Get()) view->Set(*title, 0);
    }
    // Presenters take items as models; the items themselves never change.
    std::vector<std::shared_ptr<Halvex::Inventory::IInventoryItem>> rewards;
    for (const Halvex::Inventory::InventoryItemPtr& item : controller.Rewards())
        rewards.push_back(std::const_pointer_cast<Halvex::Inventory::IInventoryItem>(item));
    // Eight rewards still use the plain grid and nine scroll. With none, both views are hidden and
    // both lists cleared.
    const bool scrolls = rewards.size() > PlainGridCapacity;
    SetShown(defaultItemView, !rewards.empty() && !scrolls);
    SetShown(scrollableDefaultItemView, scrolls);
    if (rewards.empty()) {
        Clear(defaultItemPresenters);
        Clear(scrollableDefaultItemPresenters);
    } else if (scrolls) {
        Clear(defaultItemPresenters);
        scrollableDefaultItemPresenters.Fill(rewards);
    } else {
        Clear(scrollableDefaultItemPresenters);
        defaultItemPresenters.Fill(rewards);
    }
}

void RewardsPopUpPresenter::OnModelChangedToNull() {
    Clear(defaultItemPresenters);
    Clear(scrollableDefaultItemPresenters);
}

}  // namespace Halvex::Cragwight::Inventory::Presentation
