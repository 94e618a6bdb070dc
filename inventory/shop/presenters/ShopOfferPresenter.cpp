/*
 * Looks up one offer by category and index and writes it into the nested presenter's model.
 */
#include "inventory/shop/presenters/ShopOfferPresenter.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::Shop::Presentation {

void ShopOfferPresenter::Awake() {
    if (!shopController) throw Platform::Runtime::NullReferenceException("ShopOfferPresenter has no shopController");
    std::shared_ptr<IShopController> shop = shopController->Value();
    // The asset reference may be assigned yet hold no controller, so this case gets its own
    // message.
    if (!shop) throw Platform::Runtime::NullReferenceException("No shop controller is bound");
    std::shared_ptr<ShopOfferController> offer = shop->ShopOffersByCategoryId().At(categoryId).At(indexInCategory);
    shopOfferPresenter->Model()->Set(offer);
}

}  // namespace Halvex::Shop::Presentation
