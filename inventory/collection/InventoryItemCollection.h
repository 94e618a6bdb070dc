#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/collections/SlotOrderedDictionary.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Inventory {

// The player inventory: one stack map per amount type and one map of unique
// items, all in slot order (stacks never leave their map, so theirs is the
// order of first storage). Stored stacks are never changed in place: every
// change stores a new StackableInventoryItem. Amounts are not validated;
// int amounts saturate at the int range instead of wrapping.
//
// Events: an add changes the maps, refreshes the id's contains flag and then
// publishes; a removal changes the maps, publishes and then refreshes the
// flag. Live amounts follow the two streams like any subscriber, so those
// made by the constructor hear each event before anybody else.
//
// A cost list is paid whole or not at all: it is affordable only when the
// entries, taken in order, can each be paid from what the ones before left
// (two entries of one id need both amounts; one unique item named twice
// cannot be paid), so every entry of an affordable list is removed.
class InventoryItemCollection final : public IInventoryItemCollection, public virtual Platform::Runtime::IDisposable {
public:
    // An empty inventory.
    InventoryItemCollection();
    // The items without events; each stack gets its live amount at once. An
    // id repeated within one map, or shared by stacks of two amount types,
    // throws ArgumentException.
    explicit InventoryItemCollection(InventoryItemSpan items);
    InventoryItemCollection(const InventoryItemCollection&) = delete;
    InventoryItemCollection& operator=(const InventoryItemCollection&) = delete;
    ~InventoryItemCollection() override;

    using IInventoryItemCollection::Add;
    using IInventoryItemCollection::Remove;
    // With the reason "".
    void Add(const InventoryItemPtr& item) { Add(item, std::string()); }
    bool Remove(const InventoryItemPtr& item) { return Remove(item, std::string()); }

    std::int32_t Count() const override;
    bool IsReadOnly() const { return false; }
    void ForEach(const std::function<void(const InventoryItemPtr&)>& action) const override;

    Platform::Reactive::ObservablePtr<InventoryItemEvent> ObserveAdd() const override { return collectionAdd; }
    Platform::Reactive::ObservablePtr<InventoryItemEvent> ObserveRemove() const override { return collectionRemove; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> ContainsAsReactiveProperty(std::string_view key) override;
    void Clear() override;

    // Nothing to release: the streams never complete and the flags and
    // amounts live as long as the inventory.
    void Dispose() override {}

protected:
    InventoryItemPtr GetItemCore(std::string_view id) const override;

    StackableItemPtr<std::int32_t> GetStackableItemCore(std::string_view id, AmountType<std::int32_t>) const override;
    StackableItemPtr<float> GetStackableItemCore(std::string_view id, AmountType<float>) const override;
    StackableItemPtr<BigNumber> GetStackableItemCore(std::string_view id, AmountType<BigNumber>) const override;

    StackableItemsView<std::int32_t> GetStackableItemsCore(AmountType<std::int32_t>) const override;
    StackableItemsView<float> GetStackableItemsCore(AmountType<float>) const override;
    StackableItemsView<BigNumber> GetStackableItemsCore(AmountType<BigNumber>) const override;

    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> GetStackableItemAmountCore(
        std::string_view id, AmountType<std::int32_t>) override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<float> GetStackableItemAmountCore(std::string_view id,
                                                                                      AmountType<float>) override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<BigNumber> GetStackableItemAmountCore(
        std::string_view id, AmountType<BigNumber>) override;

    bool CanAffordItemCore(const InventoryItemPtr& item) const override;
    bool CanAffordItemsCore(InventoryItemSpan items) const override;

    void AddItemCore(const InventoryItemPtr& item, const InventoryChangeReason& faucet) override;
    void AddItemsCore(InventoryItemSpan collection, const InventoryChangeReason& faucet) override;
    bool RemoveItemCore(const InventoryItemPtr& item, const InventoryChangeReason& sink) override;
    bool RemoveItemsCore(InventoryItemSpan collection, const InventoryChangeReason& sink) override;
    void RemoveAmountCore(std::string itemId, std::int32_t amount, const InventoryChangeReason& sink) override;
    void RemoveAmountCore(std::string itemId, float amount, const InventoryChangeReason& sink) override;
    void RemoveAmountCore(std::string itemId, BigNumber amount, const InventoryChangeReason& sink) override;
    bool ContainsKeyCore(std::string_view key) const override;

private:
    template <InventoryAmount T>
    class StackableItemAmount;
    class Payment;

    using AmountEntry =
        std::variant<std::shared_ptr<StackableItemAmount<std::int32_t>>, std::shared_ptr<StackableItemAmount<float>>,
                     std::shared_ptr<StackableItemAmount<BigNumber>>>;
    template <class V>
    using IdMap = std::unordered_map<std::string, V, ItemIdHash, std::equal_to<>>;

    template <InventoryAmount T>
    StackableItemMap<T>& Stacks();
    template <InventoryAmount T>
    const StackableItemMap<T>& Stacks() const;
    template <InventoryAmount T>
    StackableItemPtr<T> FindStack(std::string_view id) const;
    template <InventoryAmount T>
    void AddStack(const StackableItemPtr<T>& stack);
    template <InventoryAmount T>
    bool RemoveStack(const StackableItemPtr<T>& stack, const InventoryChangeReason& sink);
    bool RemoveUnique(const InventoryItemPtr& item, const InventoryChangeReason& sink);
    void RefreshContains(const std::string& id);
    template <InventoryAmount T>
    Platform::Reactive::ReadOnlyReactivePropertyPtr<T> AmountOf(std::string_view id);
    template <InventoryAmount T>
    std::shared_ptr<StackableItemAmount<T>> MakeAmount(const std::string& id);
    template <InventoryAmount T>
    void ClearStacks();

    StackableItemMap<float> floatStackableItems;
    StackableItemMap<std::int32_t> intStackableItems;
    StackableItemMap<BigNumber> bigNumberStackableItems;
    // Every item that is not a stack.
    Platform::Collections::SlotOrderedDictionary<std::string, InventoryItemPtr, ItemIdHash, std::equal_to<>>
        uniqueItems;
    IdMap<std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>>> containsReactiveProperties;
    // One live amount per id, of the amount type of its first request.
    IdMap<AmountEntry> stackableItemAmountObservables;
    std::shared_ptr<Platform::Reactive::Subject<InventoryItemEvent>> collectionAdd =
        std::make_shared<Platform::Reactive::Subject<InventoryItemEvent>>();
    std::shared_ptr<Platform::Reactive::Subject<InventoryItemEvent>> collectionRemove =
        std::make_shared<Platform::Reactive::Subject<InventoryItemEvent>>();
};

}  // namespace Halvex::Inventory
