#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "inventory/items/IStackableInventoryItem.h"
#include "inventory/items/InventoryAmount.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Inventory {

// The authored stack of item lists: {"Id": "currency-1", "Amount": 5}; a
// BigNumber amount is written as its two fields, {"Coefficient": 1.5,
// "Exponent": 1}, and kept as written (as every authored BigNumber is). Unlike
// the run-time StackableInventoryItem its fields can be set after
// construction; a copy handed over keeps its own.
template <InventoryAmount T>
class SerializableStackableInventoryItem final : public IStackableInventoryItem<T> {
public:
    SerializableStackableInventoryItem() = default;
    SerializableStackableInventoryItem(std::string currencyId, T amount) : id(std::move(currencyId)), amount(amount) {}

    const std::string& Id() const override { return id; }
    const std::string& TypeId() const override { return id; }
    T Amount() const override { return amount; }
    void SetId(std::string value) { id = std::move(value); }
    void SetAmount(T value) { amount = value; }

    // "Id" and "Amount" are required.
    void Read(Platform::Assets::FieldReader& reader);

private:
    std::string id;
    T amount = ZeroAmount<T>();
};

using SerializableIntStackableInventoryItem = SerializableStackableInventoryItem<std::int32_t>;
using SerializableFloatStackableInventoryItem = SerializableStackableInventoryItem<float>;
using SerializableBigNumberStackableInventoryItem = SerializableStackableInventoryItem<BigNumber>;

extern template class SerializableStackableInventoryItem<std::int32_t>;
extern template class SerializableStackableInventoryItem<float>;
extern template class SerializableStackableInventoryItem<BigNumber>;

}  // namespace Halvex::Inventory
