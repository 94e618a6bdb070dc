/*
 * Connects the pop-up's views to the bound handler. Awake reads the handler once and fills in the
 * offer and the text. Each OnEnable then wires the offer's purchase and the close buttons to
 * ClosePopUp, using the handler that Awake has stored.
 */
#include "inventory/shop/out_of_currency/OutOfCurrencyOfferPopUpHandlerPresenter.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::Inventory::Presentation {

void OutOfCurrencyOfferPopUpHandlerPresenter::Awake() {
    if (!outOfCurrencyOfferPopUpHandler)
        throw Platform::Runtime::NullReferenceException(
            "OutOfCurrencyOfferPopUpHandlerPresenter has no outOfCurrencyOfferPopUpHandler");
    handler = outOfCurrencyOfferPopUpHandler->Value();
    if (!handler) throw Platform::Runtime::NullReferenceException("No out-of-currency offer pop-up handler is bound");
    if (shopOfferPresenter) shopOfferPresenter->Model()->Set(handler->ShopOfferController());
    if (missingAmountText) missingAmountText->Set(handler->MissingAmountText());
}

void OutOfCurrencyOfferPopUpHandlerPresenter::OnEnable() {
    enabledSubscriptions.Clear();
    if (!handler) return;
    // The handler holds the offer and the offer holds the purchase callback, so a strong pointer
    // here would close a ring that keeps them all alive. The lock in each callback holds the
    // handler for the length of the call.
    std::weak_ptr<IInsufficientAmountOfferPopUpHandler> closer = handler;
    if (std::shared_ptr<Shop::ShopOfferController> offer = handler->ShopOfferController())
        enabledSubscriptions.Add(offer->OnPurchased.Add([closer](const auto&) {
            if (auto open = closer.lock()) open->ClosePopUp(InsufficientAmountHandlerOutcome::AcquiredEnoughCurrency);
        }));
    for (const auto& button : closeButtons) {
        if (!button) continue;
        enabledSubscriptions.Add(button->onClick.Add([closer] {
            if (auto open = closer.lock()) open->ClosePopUp(InsufficientAmountHandlerOutcome::None);
        }));
    }
}

}  // namespace Halvex::Inventory::Presentation
