#pragma once

#include <string>
#include <utility>

#include "inventory/items/IInventoryItem.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Inventory {

// The authored unique item of item lists ({"Id": "pickaxe"}). Unlike the
// run-time SimpleInventoryItem its id can be set after construction; a copy
// handed over keeps its own.
class SerializableSimpleInventoryItem final : public IInventoryItem {
public:
    SerializableSimpleInventoryItem() = default;
    explicit SerializableSimpleInventoryItem(std::string id) : id(std::move(id)) {}

    const std::string& Id() const override { return id; }
    const std::string& TypeId() const override { return id; }
    void SetId(std::string value) { id = std::move(value); }

    // "Id" is required.
    void Read(Platform::Assets::FieldReader& reader);

private:
    std::string id;
};

}  // namespace Halvex::Inventory
