#pragma once

#include <memory>
#include <vector>

#include "inventory/shop/offers/IShopController.h"

namespace Halvex::Shop {

// The catalogue, built once from its offers: it cannot change afterwards.
// Two offers of one category with the same index fail the construction.
//
// Subscribing to OnShopOfferPurchased adds one handler to the OnPurchased
// event of every offer (removed with the subscription), so its subscribers
// hear a purchase before those of the offer's own stream.
class ShopController final : public IShopController {
public:
    explicit ShopController(const std::vector<std::shared_ptr<ShopOfferController>>& shopOffers);

    const ShopOffersByCategory& ShopOffersByCategoryId() const override { return shopOffersByCategoryId; }
    Platform::Reactive::ObservablePtr<ShopOfferPurchase> OnShopOfferPurchased() const override {
        return onShopOfferPurchased;
    }

private:
    ShopOffersByCategory shopOffersByCategoryId;
    Platform::Reactive::ObservablePtr<ShopOfferPurchase> onShopOfferPurchased;
};

}  // namespace Halvex::Shop
