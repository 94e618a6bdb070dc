/*
 * Answers a shortfall with a message alone and leaves the inventory as it is. Since it does not
 * report `AcquiredEnoughCurrency`, the payment that called it ends as failed even in `Retry` mode.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "inventory/shop/insufficient_amount/IInsufficientAmountHandler.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/overlay_text/IOverlayTextController.h"

namespace Halvex::Inventory {

// Shows a fixed overlay text, in white, and reports `None`; the missing
// amount is not used.
template <InventoryAmount T>
class InsufficientAmountOverlayTextHandler final : public IInsufficientAmountHandler<T> {
public:
    InsufficientAmountOverlayTextHandler(std::shared_ptr<OverlayText::IOverlayTextController> overlayTextController,
                                         std::string text)
        : overlayTextController(std::move(overlayTextController)), text(std::move(text)) {
        // Checked through `this->` because the parameter of the same name has already been moved
        // from.
        if (!this->overlayTextController) throw Platform::Runtime::ArgumentNullException("overlayTextController");
    }

    Platform::Tasks::Task<InsufficientAmountHandlerOutcome> Handle(T) override {
        overlayTextController->Add(text);
        // The task is already complete, so the payment does not wait on the overlay.
        return Platform::Tasks::FromResult(InsufficientAmountHandlerOutcome::None);
    }

private:
    std::shared_ptr<OverlayText::IOverlayTextController> overlayTextController;
    std::string text;
};

}  // namespace Halvex::Inventory
