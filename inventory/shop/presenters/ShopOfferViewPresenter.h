#pragma once

#include <memory>
#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "inventory/shop/offers/ShopOfferController.h"
#include "inventory/shop/presenters/PurchaseOptionRequirementsPresenter.h"
#include "inventory/shop/presenters/ShopOfferPurchaseOptionPresenter.h"
#include "inventory/shop/presenters/ShopOfferRewardPresenter.h"
#include "platform/engine/Handle.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Shop::Presentation {

// Shows a whole offer: its title, and each option, reward and requirement
// through the presenters placed for it. The i-th option goes to the first
// listed option presenter not yet used that takes its kind, and likewise
// for rewards and for the requirements of all options in order; what finds
// no presenter is not shown.
class ShopOfferViewPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<ShopOfferController> {
public:
    // Editor-set.
    Platform::Engine::Handle<UI::TextView> title;
    std::vector<Platform::Engine::Handle<Platform::Engine::Component>> optionPresenters;
    std::vector<Platform::Engine::Handle<Platform::Engine::Component>> rewardPresenters;
    std::vector<Platform::Engine::Handle<Platform::Engine::Component>> requirementPresenters;

protected:
    void OnModelChanged(const std::shared_ptr<ShopOfferController>& offer) override;
};

}  // namespace Halvex::Shop::Presentation
