/*
 * Files each offer under its category and index, and merges the offers' purchase events into one
 * stream that pairs the option with its offer.
 */
#include "inventory/shop/offers/ShopController.h"

#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Shop {

ShopController::ShopController(const std::vector<std::shared_ptr<ShopOfferController>>& shopOffers) {
    std::vector<Platform::Reactive::ObservablePtr<ShopOfferPurchase>> purchases;
    for (const std::shared_ptr<ShopOfferController>& offer : shopOffers) {
        if (!offer) throw Platform::Runtime::ArgumentNullException("shopOffers");
        // The index operator creates the category on its first offer; Add then refuses an index
        // already taken there.
        shopOffersByCategoryId[offer->CategoryId()].Add(offer->IndexInCategory(), offer);

        purchases.push_back(Platform::Reactive::CreateObservable<ShopOfferPurchase>(
            [offer](std::shared_ptr<Platform::Reactive::IObserver<ShopOfferPurchase>> observer) {
                // The event belongs to the offer, so a strong pointer in its handler would keep
                // the offer alive through itself. The lock succeeds during a purchase because
                // TryPurchase holds the offer.
                return offer->OnPurchased.Add([offer = std::weak_ptr<ShopOfferController>(offer),
                                               observer](const ShopOfferController::ReadOnlyPurchaseOptionPtr& option) {
                    observer->OnNext(ShopOfferPurchase(offer.lock(), option));
                });
            }));
    }
    onShopOfferPurchased = Platform::Reactive::Merge(std::move(purchases));
}

}  // namespace Halvex::Shop
