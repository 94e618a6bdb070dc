/*
 * Lends presenters to tooltips by moving handles between a free pool and an active list. Awake
 * hides the wired presenters and fills the pool; after that the controller's add events take from
 * its back and its remove events return to it. Awake must therefore run before the first add.
 */
#include "scenes_ui/tooltips/Presentation/TooltipCollectionPresenter.h"

#include "platform/engine/GameObject.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Tooltips::Presentation {

void TooltipCollectionPresenter::Awake() {
    for (const auto& presenter : tooltipPresenters) {
        if (!presenter) continue;
        tooltipPresenterPool.push_back(presenter);
        presenter->GetGameObject().SetActive(false);
    }
}

void TooltipCollectionPresenter::OnModelChanged(const std::shared_ptr<ITooltipController>& controller) {
    ActiveTooltipDictionary& tooltips = controller->ActiveTooltips();
    ModelSubscriptions().Add(tooltips.ObserveAdd()->Subscribe(
        [this](const Platform::Reactive::DictionaryAddEvent<AnchorPtr, TooltipPtr>& added) {
            OnTooltipAdded(added.Value);
        }));
    ModelSubscriptions().Add(tooltips.ObserveRemove()->Subscribe(
        [this](const Platform::Reactive::DictionaryRemoveEvent<AnchorPtr, TooltipPtr>& removed) {
            OnTooltipRemoved(removed.Value);
        }));
}

// Only dead handles at the back are dropped. One further down stays, and is counted as free, until
// it reaches the back.
void TooltipCollectionPresenter::OnTooltipAdded(const TooltipPtr& tooltip) {
    // A presenter destroyed by someone else is no longer in the pool.
    while (!tooltipPresenterPool.empty() && !tooltipPresenterPool.back()) tooltipPresenterPool.pop_back();
    if (tooltipPresenterPool.empty())
        throw Platform::Runtime::InvalidOperationException("No free tooltip presenter: more tooltips than presenters");
    TooltipPresenter& presenter = *tooltipPresenterPool.back();
    tooltipPresenterPool.pop_back();
    presenter.GetGameObject().SetActive(true);
    presenter.Model()->Set(tooltip);
    activePresenters.emplace_back(presenter);
}

void TooltipCollectionPresenter::OnTooltipRemoved(const TooltipPtr& tooltip) {
    // Matches by tooltip identity, not by text. Handles that no longer resolve are passed over,
    // and a tooltip without a presenter changes nothing.
    for (auto it = activePresenters.begin(); it != activePresenters.end(); ++it) {
        TooltipPresenter* presenter = it->Get();
        if (presenter == nullptr || presenter->Model()->Value() != tooltip) continue;
        // The erase invalidates the iterator, so the presenter pointer was taken before it and the
        // loop is left afterwards.
        activePresenters.erase(it);
        presenter->Model()->Set(std::shared_ptr<Tooltip>());
        presenter->GetGameObject().SetActive(false);
        tooltipPresenterPool.emplace_back(*presenter);
        return;
    }
}

}  // namespace Halvex::Tooltips::Presentation
