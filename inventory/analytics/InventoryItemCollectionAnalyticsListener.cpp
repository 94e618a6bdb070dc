/*
 * Follows the chosen float and int stacks and turns each rise or fall of a stored amount into one
 * analytics event. Initialize collects the ids and subscribes once per stack to the merged add and
 * remove streams. Each subscription keeps the last amount it saw and compares it with the stored
 * one when an event of its id arrives. The subscriptions use the listener by raw pointer, so they
 * must be disposed before it goes, as its destructor does.
 */
#include "inventory/analytics/InventoryItemCollectionAnalyticsListener.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"

namespace Halvex::Inventory {

namespace {

// The size of a change as a positive float; int differences are taken in
// 64 bits so that no change of an int amount overflows.
template <InventoryAmount T>
float Difference(T present, T last) {
    if constexpr (std::same_as<T, std::int32_t>) {
        // From -2000000000 to 2000000000 the change is 4000000000, which does not fit in 32 bits.
        return static_cast<float>(std::llabs(std::int64_t{present} - std::int64_t{last}));
    } else {
        return std::fabs(present - last);
    }
}

}  // namespace

InventoryItemCollectionAnalyticsListener::InventoryItemCollectionAnalyticsListener(
    std::shared_ptr<IReadOnlyInventoryItemCollection> playerInventory,
    std::shared_ptr<Analytics::IAnalyticsService> analyticsService, std::unordered_set<std::string> itemsToObserve)
    : playerInventory(std::move(playerInventory)),
      analyticsService(std::move(analyticsService)),
      itemsToObserve(std::move(itemsToObserve)) {
    // The plain names would mean the constructor's arguments, which have been moved from.
    if (!this->playerInventory) throw Platform::Runtime::ArgumentNullException("playerInventory");
    if (!this->analyticsService) throw Platform::Runtime::ArgumentNullException("analyticsService");
    parameters.reserve(2);
}

void InventoryItemCollectionAnalyticsListener::Initialize() {
    ObserveStacks<float>();
    ObserveStacks<std::int32_t>();
}

template <InventoryAmount T>
void InventoryItemCollectionAnalyticsListener::ObserveStacks() {
    // Ids first: the view is live and must not be walked while anything
    // touches the inventory.
    std::vector<std::string> ids;
    for (const StackableItemPtr<T>& stack : playerInventory->GetStackableItems<T>())
        if (itemsToObserve.contains(stack->Id())) ids.push_back(stack->Id());
    for (const std::string& id : ids) disposables.Add(ObserveStackableItemChanges<T>(id));
}

template <InventoryAmount T>
Platform::Reactive::DisposablePtr InventoryItemCollectionAnalyticsListener::ObserveStackableItemChanges(
    const std::string& id) {
    // The stack was found just before in ObserveStacks, so the lookup is not null here. The amount
    // is on the heap because the handler has to update it between events.
    auto last = std::make_shared<T>(playerInventory->GetStackableItem<T>(id)->Amount());
    auto ofThisStack = [id](const InventoryItemEvent& change) { return change.Item && change.Item->Id() == id; };
    auto changes = Platform::Reactive::Where(
        Platform::Reactive::Merge(playerInventory->ObserveAdd(), playerInventory->ObserveRemove()), ofThisStack);
    return changes->Subscribe([this, id, last](const InventoryItemEvent& change) {
        // The event's item carries only the amount added or removed; the total has to come from
        // the inventory.
        StackableItemPtr<T> stored = playerInventory->GetStackableItem<T>(id);
        if (!stored) return;
        const T present = stored->Amount();
        // Stored before sending, so a change made during the send is measured from here. With 100
        // seen last and 120 stored, 20 is sent and 120 kept. Equal amounts, as after adding 0,
        // send nothing.
        const T before = std::exchange(*last, present);
        if (present > before) {
            SendCurrencyEvent(CurrencyAddedEventName, id, Difference(present, before), change.Reason);
        } else if (present < before) {
            SendCurrencyEvent(CurrencyRemovedEventName, id, Difference(present, before), change.Reason);
        }
    });
}

void InventoryItemCollectionAnalyticsListener::SendCurrencyEvent(std::string_view eventSuffix, const std::string& id,
                                                                 float amount, const InventoryChangeReason& source) {
    eventName.assign(id);
    eventName.append(eventSuffix);
    // "soft-gold coins" with the suffix "_added" becomes "soft_gold_coins_added".
    std::replace(eventName.begin(), eventName.end(), '-', '_');
    std::replace(eventName.begin(), eventName.end(), ' ', '_');
    parameters.clear();
    parameters.emplace_back("amount", std::make_shared<Platform::Runtime::Box<float>>(amount));
    parameters.emplace_back("source",
                            std::make_shared<Platform::Runtime::Box<std::string>>(source.value_or(std::string())));
    analyticsService->LogEvent(eventName, parameters);
}

}  // namespace Halvex::Inventory
