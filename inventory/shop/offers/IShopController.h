#pragma once

#include <memory>
#include <string>
#include <utility>

#include "inventory/shop/offers/ShopOfferController.h"
#include "platform/collections/SlotOrderedDictionary.h"
#include "platform/reactive/IObservable.h"
#include "platform/runtime/Object.h"

namespace Halvex::Shop {

// The offers of one category by their index, in the order given.
using ShopOffersByIndex = Platform::Collections::SlotOrderedDictionary<int, std::shared_ptr<ShopOfferController>>;
// The categories in the order they first appear.
using ShopOffersByCategory = Platform::Collections::SlotOrderedDictionary<std::string, ShopOffersByIndex>;

// A completed purchase: the offer and the option that paid.
using ShopOfferPurchase =
    std::pair<std::shared_ptr<ShopOfferController>, ShopOfferController::ReadOnlyPurchaseOptionPtr>;

// The shop's catalogue: every offer by category and index, and every
// purchase of any of them as one stream.
class IShopController : public virtual Platform::Runtime::Object {
public:
    ~IShopController() override = default;

    // Callers find an offer with .At(category).At(index); a missing one is
    // KeyNotFoundException.
    virtual const ShopOffersByCategory& ShopOffersByCategoryId() const = 0;
    // Purchases completed while subscribed; nothing is replayed.
    virtual Platform::Reactive::ObservablePtr<ShopOfferPurchase> OnShopOfferPurchased() const = 0;
};

}  // namespace Halvex::Shop
