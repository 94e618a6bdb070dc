/*
 * Turns four typed authored lists into one sequence of shared item pointers, built on first
 * demand. Read refills the lists and drops the built sequence, so the next Items call builds it
 * afresh. The cache is filled from a const method without a lock, so a first enumeration must not
 * run on two threads at once.
 */
#include "inventory/items/SerializableInventoryItemCollection.h"

#include <memory>
#include <utility>

#include "platform/assets/FieldReader.h"

namespace Halvex::Inventory {

SerializableInventoryItemCollection::SerializableInventoryItemCollection(
    std::vector<SerializableSimpleInventoryItem> simpleItems,
    std::vector<SerializableIntStackableInventoryItem> intItems,
    std::vector<SerializableFloatStackableInventoryItem> floatItems,
    std::vector<SerializableBigNumberStackableInventoryItem> bigNumberItems)
    : simpleItems(std::move(simpleItems)),
      intItems(std::move(intItems)),
      floatItems(std::move(floatItems)),
      bigNumberItems(std::move(bigNumberItems)) {}

namespace {
template <class Item>
void AppendCopies(std::vector<InventoryItemPtr>& out, const std::vector<Item>& items) {
    // Each entry is a separate const copy, so a pointer someone kept stays valid after the list is
    // read again or destroyed.
    for (const Item& item : items) out.push_back(std::make_shared<const Item>(item));
}
}  // namespace

std::span<const InventoryItemPtr> SerializableInventoryItemCollection::Items() const {
    // Tests whether the cache exists, not whether it has entries, so an empty list is also built
    // only once.
    if (!cachedEnumerable) {
        std::vector<InventoryItemPtr> items;
        items.reserve(simpleItems.size() + intItems.size() + floatItems.size() + bigNumberItems.size());
        AppendCopies(items, simpleItems);
        AppendCopies(items, intItems);
        AppendCopies(items, floatItems);
        AppendCopies(items, bigNumberItems);
        cachedEnumerable = std::move(items);
    }
    return *cachedEnumerable;
}

void SerializableInventoryItemCollection::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("simpleItems", simpleItems);
    reader.Read("intItems", intItems);
    reader.Read("floatItems", floatItems);
    reader.Read("bigNumberItems", bigNumberItems);
    // Without this, Items would go on returning the entries from before the read. Spans taken
    // earlier dangle from here on.
    cachedEnumerable.reset();
}

}  // namespace Halvex::Inventory
