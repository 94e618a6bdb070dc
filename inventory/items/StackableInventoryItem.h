#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "inventory/items/IStackableInventoryItem.h"
#include "inventory/items/InventoryAmount.h"

namespace Halvex::Inventory {

// The run-time stack: made with its id and amount and never changed. The
// inventory stores a new one after every change of an amount.
template <InventoryAmount T>
class StackableInventoryItem final : public IStackableInventoryItem<T> {
public:
    StackableInventoryItem(std::string id, T amount) : amount(amount), id(std::move(id)) {}

    static std::shared_ptr<const StackableInventoryItem> Make(std::string id, T amount) {
        return std::make_shared<const StackableInventoryItem>(std::move(id), amount);
    }

    T Amount() const override { return amount; }
    const std::string& Id() const override { return id; }
    const std::string& TypeId() const override { return id; }

private:
    T amount;
    std::string id;
};

extern template class StackableInventoryItem<std::int32_t>;
extern template class StackableInventoryItem<float>;
extern template class StackableInventoryItem<BigNumber>;

}  // namespace Halvex::Inventory
