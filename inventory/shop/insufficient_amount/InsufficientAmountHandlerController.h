#pragma once

#include <memory>
#include <string>
#include <vector>

#include "inventory/collection/IInventoryItemCollection.h"
#include "inventory/shop/insufficient_amount/IInsufficientAmountHandlerController.h"

namespace Halvex::Inventory {

// The controller over the player inventory and one handler lookup per
// amount type (shared with the caller, not copied).
//
// A shortfall is measured against the stack of the requested amount type
// (none held: the whole amount is missing). A currency without a handler
// for the key is logged as a warning and handled as `None`. Handlers are
// not guarded: an error inside one ends the payment with it, and nothing
// is removed.
//
// Pending payments hold the controller's books rather than the controller,
// so one still waiting for a pop-up when the controller goes ends harmlessly.
class InsufficientAmountHandlerController final : public IInsufficientAmountHandlerController {
public:
    InsufficientAmountHandlerController(std::shared_ptr<IInventoryItemCollection> playerInventory,
                                        std::shared_ptr<InsufficientAmountHandlerLookup<float>> floatLookups,
                                        std::shared_ptr<InsufficientAmountHandlerLookup<std::int32_t>> intLookups,
                                        std::shared_ptr<InsufficientAmountHandlerLookup<BigNumber>> bigNumberLookups);

    using IInsufficientAmountHandlerController::TryRemove;
    // Affordable: removed at once. Otherwise the handler runs; in `Retry`
    // mode an `AcquiredEnoughCurrency` outcome pays then, and the result is
    // that removal's own (the player may still be short).
    Platform::Tasks::Task<bool> TryRemove(InventoryItemPtr item, std::string key, InventoryChangeReason sink,
                                          InsufficientAmountHandlerMode outOfCurrencyHandlerMode) override;
    // Each unaffordable entry, in order, is handled as above; the first that
    // is not made good ends with false before the later ones are looked at.
    // Then the list is paid whole or not at all, and the result is that
    // payment's.
    Platform::Tasks::Task<bool> TryRemove(std::vector<InventoryItemPtr> items, std::string key,
                                          InventoryChangeReason sink,
                                          InsufficientAmountHandlerMode outOfCurrencyHandlerMode) override;

    InsufficientAmountHandlerPtr<float> GetFloatHandler(const std::string& itemId,
                                                        const std::string& key) const override;
    InsufficientAmountHandlerPtr<std::int32_t> GetIntHandler(const std::string& itemId,
                                                             const std::string& key) const override;
    InsufficientAmountHandlerPtr<BigNumber> GetBigNumberHandler(const std::string& itemId,
                                                                const std::string& key) const override;

private:
    struct Books;

    std::shared_ptr<const Books> books;
};

}  // namespace Halvex::Inventory
