#pragma once

#include <optional>
#include <span>
#include <vector>

#include "inventory/items/IInventoryItem.h"
#include "inventory/items/SerializableSimpleInventoryItem.h"
#include "inventory/items/SerializableStackableInventoryItem.h"
#include "platform/assets/Asset.h"

namespace Halvex::Inventory {

// An authored item list: every cost, reward, starting grant and daily reward
// is one. It is a record that configurations hold by value (a field
// {"simpleItems": [...], "intItems": [...], "floatItems": [...],
// "bigNumberItems": [...]}, each list optional) and also an asset of kind
// "SerializableInventoryItemCollection" where several configurations share
// one list by reference.
//
// It enumerates every simple item, then every int, float and BigNumber stack,
// each list in its own order, never merging, sorting or removing repeats: a
// list may name one id several times and each entry comes out in its place.
// The entries are copies of the authored ones, made once at the first
// enumeration and shared from then on; nothing can change them, and the
// authored lists change only by reading the list again.
class SerializableInventoryItemCollection final : public Platform::Assets::Asset {
public:
    SerializableInventoryItemCollection() = default;
    // Each list is copied in its order; an empty one stands for none.
    SerializableInventoryItemCollection(std::vector<SerializableSimpleInventoryItem> simpleItems,
                                        std::vector<SerializableIntStackableInventoryItem> intItems,
                                        std::vector<SerializableFloatStackableInventoryItem> floatItems,
                                        std::vector<SerializableBigNumberStackableInventoryItem> bigNumberItems);

    const std::vector<SerializableSimpleInventoryItem>& SimpleItems() const { return simpleItems; }
    const std::vector<SerializableIntStackableInventoryItem>& IntItems() const { return intItems; }
    const std::vector<SerializableFloatStackableInventoryItem>& FloatItems() const { return floatItems; }
    const std::vector<SerializableBigNumberStackableInventoryItem>& BigNumberItems() const { return bigNumberItems; }

    // The concatenated entries, in enumeration order. Valid as long as the
    // list and until it is read again.
    std::span<const InventoryItemPtr> Items() const;
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }
    std::size_t size() const { return Items().size(); }
    bool empty() const { return Items().empty(); }

    void Read(Platform::Assets::FieldReader& reader) override;

private:
    std::vector<SerializableSimpleInventoryItem> simpleItems;
    std::vector<SerializableIntStackableInventoryItem> intItems;
    std::vector<SerializableFloatStackableInventoryItem> floatItems;
    std::vector<SerializableBigNumberStackableInventoryItem> bigNumberItems;
    // Made at the first enumeration; not authored.
    mutable std::optional<std::vector<InventoryItemPtr>> cachedEnumerable;
};

}  // namespace Halvex::Inventory
