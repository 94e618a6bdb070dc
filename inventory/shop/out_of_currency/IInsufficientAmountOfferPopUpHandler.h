#pragma once

#include <memory>
#include <string>

#include "inventory/shop/insufficient_amount/InsufficientAmountHandlerOutcome.h"
#include "inventory/shop/offers/ShopOfferController.h"
#include "platform/runtime/Object.h"

namespace Halvex::Inventory {

// What the out-of-currency offer pop-up reads and how it closes.
class IInsufficientAmountOfferPopUpHandler : public virtual Platform::Runtime::Object {
public:
    ~IInsufficientAmountOfferPopUpHandler() override = default;

    // The offer chosen by the last shortfall.
    virtual std::shared_ptr<Shop::ShopOfferController> ShopOfferController() const = 0;
    // The last missing amount as text.
    virtual const std::string& MissingAmountText() const = 0;
    // Closes the pop-up and ends the pending shortfall with the outcome.
    virtual void ClosePopUp(InsufficientAmountHandlerOutcome outcome) = 0;
};

}  // namespace Halvex::Inventory
