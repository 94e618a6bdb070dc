#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "inventory/collection/IReadOnlyInventoryItemCollection.h"
#include "inventory/items/StackableInventoryItem.h"

namespace Halvex::Inventory {

// The player inventory as payers and granters use it. Every add names a
// faucet and every removal a sink (see InventoryChangeReason). A cost is paid
// with one Remove of the whole list, which removes everything or nothing;
// shortfalls are results (false), never exceptions.
class IInventoryItemCollection : public virtual IReadOnlyInventoryItemCollection {
public:
    // A stack adds its amount to the stored one (the first stack of an id
    // is stored as handed in); a unique item is stored, and one already
    // held throws ArgumentException with nothing changed or published.
    void Add(const InventoryItemPtr& item, const InventoryChangeReason& faucet) { AddItemCore(item, faucet); }
    // Each item in order with the same faucet. Nothing is checked first: when
    // one add throws, the earlier ones stay.
    void Add(InventoryItemSpan collection, const InventoryChangeReason& faucet) { AddItemsCore(collection, faucet); }
    // Adds a new stack of T. ArgumentException "Type {0} cannot be used to
    // create a stackable item" for another T, before any change.
    template <class T>
    void Add(std::string itemId, T amount, const InventoryChangeReason& faucet) {
        if constexpr (InventoryAmount<T>) {
            Add(StackableInventoryItem<T>::Make(std::move(itemId), amount), faucet);
        } else {
            throw CannotCreateStack<T>();
        }
    }

    // The id's contains flag (see Contains(key)), made on first request and
    // refreshed by every add and every successful removal of the id.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> ContainsAsReactiveProperty(std::string_view key) = 0;

    // A stack: false (and nothing changes) unless at least its amount is
    // held; a unique item: false unless it is held.
    bool Remove(const InventoryItemPtr& item, const InventoryChangeReason& sink) { return RemoveItemCore(item, sink); }
    // The whole list or nothing: false, with nothing removed or published,
    // unless the list is affordable as a whole (see CanAfford).
    bool Remove(InventoryItemSpan collection, const InventoryChangeReason& sink) {
        return RemoveItemsCore(collection, sink);
    }
    // Removes a stack of T when it is affordable; the result is not
    // reported. The type rule of the typed Add.
    template <class T>
    void Remove(std::string itemId, T amount, const InventoryChangeReason& sink) {
        if constexpr (InventoryAmount<T>) {
            RemoveAmountCore(std::move(itemId), amount, sink);
        } else {
            throw CannotCreateStack<T>();
        }
    }

    // Every stack goes to 0 (one remove event each, with the reason ""),
    // unique items go without events.
    virtual void Clear() = 0;

    // Contains(the item's id).
    template <class T>
    requires std::derived_from<T, IInventoryItem>
    bool Contains(const std::shared_ptr<T>& item) const {
        if (!item) throw Platform::Runtime::ArgumentNullException("item");
        return Contains(std::string_view(item->Id()));
    }
    // Whether a float stack, an int stack or a unique item is held under the
    // key, at any amount. BigNumber stacks are not looked at.
    bool Contains(std::string_view key) const { return ContainsKeyCore(key); }

protected:
    template <class T>
    static Platform::Runtime::ArgumentException CannotCreateStack() {
        return Platform::Runtime::ArgumentException("Type " + Platform::Runtime::FullName<T>() +
                                                    " cannot be used to create a stackable item");
    }

    virtual void AddItemCore(const InventoryItemPtr& item, const InventoryChangeReason& faucet) = 0;
    virtual void AddItemsCore(InventoryItemSpan collection, const InventoryChangeReason& faucet) = 0;
    virtual bool RemoveItemCore(const InventoryItemPtr& item, const InventoryChangeReason& sink) = 0;
    virtual bool RemoveItemsCore(InventoryItemSpan collection, const InventoryChangeReason& sink) = 0;
    virtual void RemoveAmountCore(std::string itemId, std::int32_t amount, const InventoryChangeReason& sink) = 0;
    virtual void RemoveAmountCore(std::string itemId, float amount, const InventoryChangeReason& sink) = 0;
    virtual void RemoveAmountCore(std::string itemId, BigNumber amount, const InventoryChangeReason& sink) = 0;
    virtual bool ContainsKeyCore(std::string_view key) const = 0;
};

}  // namespace Halvex::Inventory
