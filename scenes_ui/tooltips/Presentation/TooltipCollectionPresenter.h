#pragma once

#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Handle.h"
#include "scenes_ui/tooltips/ITooltipController.h"
#include "scenes_ui/tooltips/Presentation/TooltipPresenter.h"

namespace Halvex::Tooltips::Presentation {

// Gives each tooltip the controller adds one presenter of a fixed set, and
// takes it back when the tooltip goes. Tooltips already active when the
// controller arrives get none. More tooltips at once than presenters is an
// error of the add that finds the pool empty.
class TooltipCollectionPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<ITooltipController> {
public:
    // Editor-set.
    std::vector<Platform::Engine::Handle<TooltipPresenter>> tooltipPresenters;

    std::size_t FreePresenterCount() const { return tooltipPresenterPool.size(); }
    // Held by handle: a presenter destroyed by its scene drops out.
    const std::vector<Platform::Engine::Handle<TooltipPresenter>>& ActivePresenters() const { return activePresenters; }

protected:
    void Awake() override;
    void OnModelChanged(const std::shared_ptr<ITooltipController>& controller) override;

private:
    void OnTooltipAdded(const TooltipPtr& tooltip);
    void OnTooltipRemoved(const TooltipPtr& tooltip);

    std::vector<Platform::Engine::Handle<TooltipPresenter>> tooltipPresenterPool;
    std::vector<Platform::Engine::Handle<TooltipPresenter>> activePresenters;
};

}  // namespace Halvex::Tooltips::Presentation
