#pragma once

#include <string>
#include <utility>

#include "inventory/items/IInventoryItem.h"

namespace Halvex::Inventory {

// The run-time unique item: the player holds it or not.
class SimpleInventoryItem final : public IInventoryItem {
public:
    explicit SimpleInventoryItem(std::string id) : id(std::move(id)) {}

    const std::string& Id() const override { return id; }
    const std::string& TypeId() const override { return id; }

private:
    std::string id;
};

}  // namespace Halvex::Inventory
