#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/collection/InventoryItemEvent.h"
#include "inventory/collection/StackableItemsView.h"
#include "inventory/items/IStackableInventoryItem.h"
#include "inventory/items/InventoryAmount.h"
#include "platform/reactive/IObservable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeName.h"

namespace Halvex::Inventory {

// A sequence of items as the inventory takes it: an item list's Items(), a
// vector, another inventory's GetAllItems().
using InventoryItemSpan = std::span<const InventoryItemPtr>;

// The player inventory as every reader sees it: the items (a count and an
// enumeration), lookups, the add and remove streams, the one live amount of
// each id and affordability.
//
// The typed operations take T = int, float or BigNumber; another T fails at
// run time as the messages below say. They are templates over one protected
// virtual per amount type, since C++ has no virtual templates. Main thread
// only; every operation may be called from inside a handler of the
// inventory's own streams.
class IReadOnlyInventoryItemCollection : public virtual Platform::Runtime::Object {
public:
    ~IReadOnlyInventoryItemCollection() override = default;

    // The floor of the total amount of the float and int stacks plus the
    // number of unique items (not a number of entries).
    virtual std::int32_t Count() const = 0;
    // Every float stack, then every int, BigNumber stack and unique item,
    // walked over the live maps. The action must not change the inventory.
    virtual void ForEach(const std::function<void(const InventoryItemPtr&)>& action) const = 0;
    // The items of ForEach, taken now.
    std::vector<InventoryItemPtr> GetAllItems() const {
        std::vector<InventoryItemPtr> items;
        ForEach([&items](const InventoryItemPtr& item) { items.push_back(item); });
        return items;
    }

    // The held item of that id converted to T: null when none is held,
    // InvalidCastException when the held item is not a T.
    template <class T>
    std::shared_ptr<const T> GetItem(std::string_view id) const {
        InventoryItemPtr item = GetItem(id);
        if (!item) return nullptr;
        auto converted = std::dynamic_pointer_cast<const T>(item);
        if (!converted)
            throw Platform::Runtime::InvalidCastException("The item '" + std::string(id) + "' is not a " +
                                                          Platform::Runtime::FullName<T>());
        return converted;
    }
    // The item held under the id: its float stack, else its int stack, else
    // its BigNumber stack, else the unique item; null when none.
    InventoryItemPtr GetItem(std::string_view id) const { return GetItemCore(id); }

    // Every add, with its faucet, after the change (the contains flag is
    // already current). The stream never completes.
    virtual Platform::Reactive::ObservablePtr<InventoryItemEvent> ObserveAdd() const = 0;
    // Every removal, with its sink (published before the contains flag is
    // refreshed). The stream never completes.
    virtual Platform::Reactive::ObservablePtr<InventoryItemEvent> ObserveRemove() const = 0;

    // The stack of that id and amount type, or null. ArgumentException
    // "Type {0} is not supported" for another T.
    template <class T>
    StackableItemPtr<T> GetStackableItem(std::string_view id) const {
        if constexpr (InventoryAmount<T>) {
            return GetStackableItemCore(id, AmountType<T>{});
        } else {
            throw NotSupported<T>();
        }
    }
    // Every stack of the amount type, in the order their ids were first
    // stored: a live view (see StackableItemsView).
    template <class T>
    StackableItemsView<T> GetStackableItems() const {
        if constexpr (InventoryAmount<T>) {
            return GetStackableItemsCore(AmountType<T>{});
        } else {
            throw NotSupported<T>();
        }
    }
    // The id's live amount; the one way to follow an amount. The first
    // request for an id makes it for T, inserting a zero stack of T when
    // none is held (from then on an ordinary stack, counted and enumerated).
    // There is one amount per id: a request naming another T gets
    // InvalidCastException and inserts nothing. Another T than an amount
    // type fails with "Could not find stackable item with id: <id>".
    template <class T>
    Platform::Reactive::ReadOnlyReactivePropertyPtr<T> GetStackableItemAmount(std::string_view id) {
        if constexpr (InventoryAmount<T>) {
            return GetStackableItemAmountCore(id, AmountType<T>{});
        } else {
            throw Platform::Runtime::Exception("Could not find stackable item with id: " + std::string(id));
        }
    }

    // A stack: whether its amount is held (see the typed form); a unique
    // item: whether it is held.
    bool CanAfford(const InventoryItemPtr& item) const { return CanAffordItemCore(item); }
    // Whether the whole list can be paid at once: the amounts of entries
    // that share an id and amount type are added up first. An empty list is
    // affordable.
    bool CanAfford(InventoryItemSpan items) const { return CanAffordItemsCore(items); }
    // Whether a stack of T is held under the id with at least `amount`
    // (BigNumber: compared exponent first).
    template <class T>
    bool CanAfford(std::string_view itemId, T amount) const {
        StackableItemPtr<T> stack = GetStackableItem<T>(itemId);
        if (!stack) return false;
        if constexpr (std::same_as<T, BigNumber>) {
            return stack->Amount().CompareTo(amount) >= 0;
        } else {
            return stack->Amount() >= amount;
        }
    }
    template <class T>
    bool CanAfford(const StackableItemPtr<T>& item) const {
        if (!item) throw Platform::Runtime::ArgumentNullException("item");
        return CanAfford<T>(item->Id(), item->Amount());
    }

protected:
    template <class T>
    static Platform::Runtime::ArgumentException NotSupported() {
        return Platform::Runtime::ArgumentException("Type " + Platform::Runtime::FullName<T>() + " is not supported");
    }

    virtual InventoryItemPtr GetItemCore(std::string_view id) const = 0;

    virtual StackableItemPtr<std::int32_t> GetStackableItemCore(std::string_view id,
                                                                AmountType<std::int32_t>) const = 0;
    virtual StackableItemPtr<float> GetStackableItemCore(std::string_view id, AmountType<float>) const = 0;
    virtual StackableItemPtr<BigNumber> GetStackableItemCore(std::string_view id, AmountType<BigNumber>) const = 0;

    virtual StackableItemsView<std::int32_t> GetStackableItemsCore(AmountType<std::int32_t>) const = 0;
    virtual StackableItemsView<float> GetStackableItemsCore(AmountType<float>) const = 0;
    virtual StackableItemsView<BigNumber> GetStackableItemsCore(AmountType<BigNumber>) const = 0;

    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> GetStackableItemAmountCore(
        std::string_view id, AmountType<std::int32_t>) = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<float> GetStackableItemAmountCore(std::string_view id,
                                                                                              AmountType<float>) = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<BigNumber> GetStackableItemAmountCore(
        std::string_view id, AmountType<BigNumber>) = 0;

    virtual bool CanAffordItemCore(const InventoryItemPtr& item) const = 0;
    virtual bool CanAffordItemsCore(InventoryItemSpan items) const = 0;
};

}  // namespace Halvex::Inventory
