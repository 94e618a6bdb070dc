/*
 * Fills a unique item from authored data, where the id is its only field.
 */
#include "inventory/items/SerializableSimpleInventoryItem.h"

#include "platform/assets/FieldReader.h"

namespace Halvex::Inventory {

void SerializableSimpleInventoryItem::Read(Platform::Assets::FieldReader& reader) {
    reader.ReadRequired("Id", id);
}

}  // namespace Halvex::Inventory
