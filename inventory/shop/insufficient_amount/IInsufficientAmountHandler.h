#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "inventory/items/InventoryAmount.h"
#include "inventory/shop/insufficient_amount/InsufficientAmountHandlerOutcome.h"
#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"

namespace Halvex::Inventory {

// One way of dealing with a shortfall of a currency of amount type T: a
// message, an offer that covers it, several tried in turn.
template <InventoryAmount T>
class IInsufficientAmountHandler : public virtual Platform::Runtime::Object {
public:
    ~IInsufficientAmountHandler() override = default;

    virtual Platform::Tasks::Task<InsufficientAmountHandlerOutcome> Handle(T missingAmount) = 0;
};

template <InventoryAmount T>
using InsufficientAmountHandlerPtr = std::shared_ptr<IInsufficientAmountHandler<T>>;

// The handlers of one amount type: by item id, then by the caller's key
// (the shop passes "").
template <InventoryAmount T>
using InsufficientAmountHandlerLookup =
    std::unordered_map<std::string, std::unordered_map<std::string, InsufficientAmountHandlerPtr<T>>>;

}  // namespace Halvex::Inventory
