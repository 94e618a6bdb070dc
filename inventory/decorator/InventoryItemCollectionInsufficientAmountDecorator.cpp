/*
 * Puts a check in front of each removal from a wrapped inventory and shows an overlay text when
 * the wrapped inventory cannot pay. Each removal first asks the wrapped inventory whether the cost
 * is affordable, and the payment itself is also made there, so no amounts are kept here. On a
 * shortage the id is turned into a display name, put into the format text and handed to the
 * overlay controller. Removing an item or a list stops at that point, while removing by id and
 * amount still passes the call on.
 */
#include "inventory/decorator/InventoryItemCollectionInsufficientAmountDecorator.h"

#include <utility>

#include "inventory/items/StackableInventoryItem.h"
#include "platform/runtime/Exceptions.h"
#include "platform/text/CompositeFormat.h"

namespace Halvex::Inventory {

namespace {
// What {0} reads for a short list of several entries.
constexpr std::string_view SeveralItems = "items";
}  // namespace

InventoryItemCollectionInsufficientAmountDecorator::InventoryItemCollectionInsufficientAmountDecorator(
    std::shared_ptr<IInventoryItemCollection> decorated,
    std::shared_ptr<OverlayText::IOverlayTextController> overlayTextController,
    std::shared_ptr<IInventoryItemPresentationProvider> inventoryItemPresentationProvider, std::string format)
    : decorated(std::move(decorated)),
      overlayTextController(std::move(overlayTextController)),
      inventoryItemPresentationProvider(std::move(inventoryItemPresentationProvider)),
      format(std::move(format)) {
    // The checks read the members through this-> because the parameters of the same names were
    // moved from above and are already null.
    if (!this->decorated) throw Platform::Runtime::ArgumentNullException("decorated");
    if (!this->overlayTextController) throw Platform::Runtime::ArgumentNullException("overlayTextController");
    if (!this->inventoryItemPresentationProvider)
        throw Platform::Runtime::ArgumentNullException("inventoryItemPresentationProvider");
}

bool InventoryItemCollectionInsufficientAmountDecorator::RemoveItemCore(const InventoryItemPtr& item,
                                                                        const InventoryChangeReason& sink) {
    // The wrapped inventory's own result is returned, so a false from Remove itself shows no
    // message.
    if (decorated->CanAfford(item)) return decorated->Remove(item, sink);
    ShowMessageFor(item->Id());
    return false;
}

bool InventoryItemCollectionInsufficientAmountDecorator::RemoveItemsCore(InventoryItemSpan collection,
                                                                         const InventoryChangeReason& sink) {
    // The list is judged as a whole: with 5 held of one id, two entries of 3 are refused together
    // and the text names "items", although only one id is short.
    if (decorated->CanAfford(collection)) return decorated->Remove(collection, sink);
    // The count is of list entries, not of the short ones.
    if (collection.size() > 1) {
        ShowMessage(SeveralItems);
    } else if (!collection.empty()) {
        ShowMessageFor(collection.front()->Id());
    }
    // An empty list that is refused gets here without a message.
    return false;
}

template <InventoryAmount T>
void InventoryItemCollectionInsufficientAmountDecorator::RemoveAmount(std::string itemId, T amount,
                                                                      const InventoryChangeReason& sink) {
    // Make gets a copy of itemId, since the id is still needed for the message and is moved only
    // in the final call.
    if (!decorated->CanAfford<T>(StackableInventoryItem<T>::Make(itemId, amount))) ShowMessageFor(itemId);
    // A short amount removes nothing there.
    decorated->Remove<T>(std::move(itemId), amount, sink);
}

void InventoryItemCollectionInsufficientAmountDecorator::RemoveAmountCore(std::string itemId, std::int32_t amount,
                                                                          const InventoryChangeReason& sink) {
    RemoveAmount(std::move(itemId), amount, sink);
}
void InventoryItemCollectionInsufficientAmountDecorator::RemoveAmountCore(std::string itemId, float amount,
                                                                          const InventoryChangeReason& sink) {
    RemoveAmount(std::move(itemId), amount, sink);
}
void InventoryItemCollectionInsufficientAmountDecorator::RemoveAmountCore(std::string itemId, BigNumber amount,
                                                                          const InventoryChangeReason& sink) {
    RemoveAmount(std::move(itemId), amount, sink);
}

void InventoryItemCollectionInsufficientAmountDecorator::ShowMessageFor(std::string_view itemId) {
    // The plural name is used whatever the amount, even when a single one is missing.
    ShowMessage(inventoryItemPresentationProvider->GetConfig(itemId)->Plural);
}

void InventoryItemCollectionInsufficientAmountDecorator::ShowMessage(std::string_view missing) {
    // With the format "Not enough {0}" and the name "items", the overlay receives "Not enough
    // items".
    overlayTextController->Add(Platform::Text::Format(format, missing));
}

}  // namespace Halvex::Inventory
