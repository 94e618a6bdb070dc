/*
 * Ties the labels to the amount of one item id in the bound inventory. Each new id registers a
 * clearing step and then takes one of two ways: an id already held is presented through the live
 * amount of its own type, while an id not held waits for its first add and then runs the same
 * binding again.
 */
#include "inventory/presenters/OwnedInventoryItemPresenter.h"

#include <cstdint>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Inventory {

// The reference does not keep the collection alive, so it is for use within the call and not for
// storing.
IInventoryItemCollection& OwnedInventoryItemPresenter::Inventory() const {
    if (!inventory) throw Platform::Runtime::NullReferenceException("OwnedInventoryItemPresenter has no inventory");
    std::shared_ptr<IInventoryItemCollection> bound = inventory->Value();
    if (!bound) throw Platform::Runtime::NullReferenceException("No inventory is bound");
    return *bound;
}

void OwnedInventoryItemPresenter::OnModelChanged(const std::string& itemId) {
    // The labels of the previous id go with the model subscriptions.
    ModelSubscriptions().Add(Platform::Reactive::Disposable::Create([this] { presenter.Clear(); }));
    if (itemId.empty()) return;
    // Looked up only for a non-empty id, so an empty id needs no bound inventory.
    IInventoryItemCollection& held = Inventory();
    InventoryItemPtr item = held.GetItem(itemId);
    if (!item) {
        // Not held yet: asking for its live amount would make a stack of a
        // guessed amount type, so wait for the id's first add instead.
        auto ofThisId = [itemId](const InventoryItemEvent& change) {
            return change.Item && change.Item->Id() == itemId;
        };
        ModelSubscriptions().Add(Platform::Reactive::Where(held.ObserveAdd(), ofThisId)
                                     ->Subscribe([this, itemId](const InventoryItemEvent&) {
                                         ModelSubscriptions().Clear();
                                         OnModelChanged(itemId);
                                     }));
        return;
    }
    // The held stack's type picks the amount type, so a float stack is asked for a float amount
    // and never for an int one.
    if (std::dynamic_pointer_cast<const IStackableInventoryItem<std::int32_t>>(item)) {
        presenter.Present<std::int32_t>(itemId, held.GetStackableItemAmount<std::int32_t>(itemId));
    } else if (std::dynamic_pointer_cast<const IStackableInventoryItem<float>>(item)) {
        presenter.Present<float>(itemId, held.GetStackableItemAmount<float>(itemId));
    } else if (std::dynamic_pointer_cast<const IStackableInventoryItem<BigNumber>>(item)) {
        presenter.Present<BigNumber>(itemId, held.GetStackableItemAmount<BigNumber>(itemId));
    } else {
        presenter.Present(item);
    }
}

}  // namespace Halvex::Inventory
