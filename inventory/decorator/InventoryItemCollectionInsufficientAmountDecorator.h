/*
 * Wraps another inventory collection and passes queries, change streams, additions and Clear
 * straight to it, while the removals are declared here and defined out of line. It holds no items
 * or amounts of its own, so a change made directly on the wrapped collection is visible here at
 * once. Each protected Core override calls the matching public method of the wrapped collection,
 * so that collection does its own dispatch to the right typed operation. The overlay controller,
 * the presentation provider and the format serve the removals' message; the inline forwarders use
 * none of them.
 */
#pragma once

#include <memory>
#include <string>

#include "inventory/collection/IInventoryItemCollection.h"
#include "inventory/presentation/IInventoryItemPresentationProvider.h"
#include "scenes_ui/overlay_text/IOverlayTextController.h"

namespace Halvex::Inventory {

// The inventory the game binds: the player inventory, whose payments that
// fall short also tell the player what was missing with an overlay message
// (the game's format is "Not enough {0}", {0} being the missing item's
// plural name, or "items" for a cost list of several entries). Everything
// else is the decorated inventory's, unchanged, so payers only test the
// result.
//
// Every item id a cost can name needs a presentation config: without one
// the failed payment throws the provider's KeyNotFoundException instead of
// returning false.
class InventoryItemCollectionInsufficientAmountDecorator final : public IInventoryItemCollection {
public:
    // The inline forwarders dereference decorated without a test, so it must not be null. All
    // three collaborators are held by shared ownership and live at least as long as this object.
    InventoryItemCollectionInsufficientAmountDecorator(
        std::shared_ptr<IInventoryItemCollection> decorated,
        std::shared_ptr<OverlayText::IOverlayTextController> overlayTextController,
        std::shared_ptr<IInventoryItemPresentationProvider> inventoryItemPresentationProvider, std::string format);

    std::int32_t Count() const override { return decorated->Count(); }
    void ForEach(const std::function<void(const InventoryItemPtr&)>& action) const override {
        decorated->ForEach(action);
    }
    // Subscribers get the decorated inventory's own stream, so nothing has to be raised again here
    // when an item is added.
    Platform::Reactive::ObservablePtr<InventoryItemEvent> ObserveAdd() const override {
        return decorated->ObserveAdd();
    }
    Platform::Reactive::ObservablePtr<InventoryItemEvent> ObserveRemove() const override {
        return decorated->ObserveRemove();
    }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> ContainsAsReactiveProperty(std::string_view key) override {
        return decorated->ContainsAsReactiveProperty(key);
    }
    void Clear() override { decorated->Clear(); }

protected:
    // Goes through the public GetItem, not GetItemCore: a protected member cannot be called
    // through a pointer to the base interface.
    InventoryItemPtr GetItemCore(std::string_view id) const override { return decorated->GetItem(id); }

    // The unnamed tag only picks the overload. The amount type must then be spelled out in the
    // forwarded call, because an id alone gives the compiler nothing to deduce it from:
    // AmountType<float> lands in the next overload and becomes GetStackableItem<float>(id).
    StackableItemPtr<std::int32_t> GetStackableItemCore(std::string_view id, AmountType<std::int32_t>) const override {
        return decorated->GetStackableItem<std::int32_t>(id);
    }
    StackableItemPtr<float> GetStackableItemCore(std::string_view id, AmountType<float>) const override {
        return decorated->GetStackableItem<float>(id);
    }
    StackableItemPtr<BigNumber> GetStackableItemCore(std::string_view id, AmountType<BigNumber>) const override {
        return decorated->GetStackableItem<BigNumber>(id);
    }

    // Here the tag is the whole parameter list; without it the three overloads would differ only
    // in return type, which C++ does not allow.
    StackableItemsView<std::int32_t> GetStackableItemsCore(AmountType<std::int32_t>) const override {
        return decorated->GetStackableItems<std::int32_t>();
    }
    StackableItemsView<float> GetStackableItemsCore(AmountType<float>) const override {
        return decorated->GetStackableItems<float>();
    }
    StackableItemsView<BigNumber> GetStackableItemsCore(AmountType<BigNumber>) const override {
        return decorated->GetStackableItems<BigNumber>();
    }

    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> GetStackableItemAmountCore(
        std::string_view id, AmountType<std::int32_t>) override {
        return decorated->GetStackableItemAmount<std::int32_t>(id);
    }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<float> GetStackableItemAmountCore(std::string_view id,
                                                                                      AmountType<float>) override {
        return decorated->GetStackableItemAmount<float>(id);
    }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<BigNumber> GetStackableItemAmountCore(
        std::string_view id, AmountType<BigNumber>) override {
        return decorated->GetStackableItemAmount<BigNumber>(id);
    }

    // A query raises no message here, so asking whether a price is affordable stays silent and
    // only an attempted payment can speak up.
    bool CanAffordItemCore(const InventoryItemPtr& item) const override { return decorated->CanAfford(item); }
    // The list is passed on whole, so how repeated ids add up is decided by the decorated
    // inventory alone.
    bool CanAffordItemsCore(InventoryItemSpan items) const override { return decorated->CanAfford(items); }

    void AddItemCore(const InventoryItemPtr& item, const InventoryChangeReason& faucet) override {
        decorated->Add(item, faucet);
    }
    void AddItemsCore(InventoryItemSpan collection, const InventoryChangeReason& faucet) override {
        decorated->Add(collection, faucet);
    }
    bool ContainsKeyCore(std::string_view key) const override { return decorated->Contains(key); }

    // The three payments: a shortfall shows the message.
    bool RemoveItemCore(const InventoryItemPtr& item, const InventoryChangeReason& sink) override;
    bool RemoveItemsCore(InventoryItemSpan collection, const InventoryChangeReason& sink) override;
    // The amount forms return nothing, unlike the item and list forms, so a caller cannot learn
    // from the call itself whether enough was held.
    void RemoveAmountCore(std::string itemId, std::int32_t amount, const InventoryChangeReason& sink) override;
    void RemoveAmountCore(std::string itemId, float amount, const InventoryChangeReason& sink) override;
    void RemoveAmountCore(std::string itemId, BigNumber amount, const InventoryChangeReason& sink) override;

private:
    // The constraint admits the same three types as the RemoveAmountCore overloads. The body is
    // not in this header, so it can be instantiated only where its definition is visible.
    template <InventoryAmount T>
    void RemoveAmount(std::string itemId, T amount, const InventoryChangeReason& sink);
    void ShowMessageFor(std::string_view itemId);
    void ShowMessage(std::string_view missing);

    // The single source of truth for contents; caching any of it here would go stale when the
    // wrapped collection changes.
    std::shared_ptr<IInventoryItemCollection> decorated;
    std::shared_ptr<OverlayText::IOverlayTextController> overlayTextController;
    std::shared_ptr<IInventoryItemPresentationProvider> inventoryItemPresentationProvider;
    std::string format;
};

}  // namespace Halvex::Inventory
