/*
 * Connects an income buff placement to a button that starts the ad and a slider updated every
 * frame. Both subscriptions hold the placement weakly and do nothing once it is gone.
 */
#include "game_presentation/ad_placements/BoostIncomeButtonPresenter.h"

#include <memory>

#include "platform/engine/Engine.h"

namespace Halvex::Cragwight::AdPlacements::Presentation {

void BoostIncomeButtonPresenter::OnModelChanged(const std::shared_ptr<IIncomeBuffAdPlacement>& placement) {
    std::weak_ptr<IIncomeBuffAdPlacement> weak = placement;
    if (auto* live = button.Get()) {
        ModelSubscriptions().Add(live->OnClickAsObservable()->Subscribe([weak] {
            // The ad runs on its own: the placement holds what it needs.
            if (auto owner = weak.lock(); owner && owner->CanWatchAd()->Value()) owner->WatchAd().Forget();
        }));
    }
    ModelSubscriptions().Add(GetEngine().EveryUpdate().Subscribe([this, weak] {
        auto owner = weak.lock();
        auto* bar = slider.Get();
        if (!owner || bar == nullptr) return;
        const double max = owner->MaxActiveTime().TotalSeconds();
        // With 30 of 120 seconds left the bar shows 0.25; a cap of zero shows empty instead of
        // dividing by it.
        bar->SetValue(max > 0 ? static_cast<float>(owner->ActiveTimeLeft().TotalSeconds() / max) : 0.0f);
    }));
}

}  // namespace Halvex::Cragwight::AdPlacements::Presentation
