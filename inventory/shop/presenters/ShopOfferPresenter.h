#pragma once

#include <memory>
#include <string>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "inventory/shop/offers/IShopController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Halvex::Shop::Presentation {

// Picks one offer out of the catalogue, once, when the component is
// created, and gives it to the nested offer presenter. The catalogue must
// be bound by then; a missing category or index is KeyNotFoundException
// and the nested presenter gets no offer.
class ShopOfferPresenter final : public Platform::Engine::Component {
public:
    // Editor-set.
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<IShopController>> shopController;
    std::string categoryId;
    int indexInCategory = 0;
    Platform::Engine::Handle<ReactiveAssets::ReactiveAssetReferenceComponent<ShopOfferController>> shopOfferPresenter;

protected:
    void Awake() override;
};

}  // namespace Halvex::Shop::Presentation
