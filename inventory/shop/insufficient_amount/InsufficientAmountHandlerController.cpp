/*
 * Takes a cost from the player inventory and, when it cannot be afforded, lets a registered
 * handler try to cover the shortfall. TryRemove checks its arguments and starts a coroutine; that
 * asks CanAfford, sends a shortfall through ShowInsufficientCurrency to HandleShortfall for the
 * stack's amount type, and lets MadeGood decide whether to go on to Remove. The coroutines share
 * the Books by pointer rather than using the controller, so a pending payment does not depend on
 * the controller staying alive.
 */
#include "inventory/shop/insufficient_amount/InsufficientAmountHandlerController.h"

#include <span>
#include <typeinfo>
#include <utility>

#include "inventory/items/InventoryAmounts.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"

namespace Halvex::Inventory {

using Outcome = InsufficientAmountHandlerOutcome;
using Platform::Tasks::Task;

struct InsufficientAmountHandlerController::Books {
    std::shared_ptr<IInventoryItemCollection> playerInventory;
    std::shared_ptr<InsufficientAmountHandlerLookup<float>> floatLookups;
    std::shared_ptr<InsufficientAmountHandlerLookup<std::int32_t>> intLookups;
    std::shared_ptr<InsufficientAmountHandlerLookup<BigNumber>> bigNumberLookups;

    // A T other than float and int32 lands in the last branch, where only BigNumber matches the
    // return type; a fourth amount type would fail to compile here.
    template <InventoryAmount T>
    const std::shared_ptr<InsufficientAmountHandlerLookup<T>>& Lookups() const {
        if constexpr (std::same_as<T, float>) {
            return floatLookups;
        } else if constexpr (std::same_as<T, std::int32_t>) {
            return intLookups;
        } else {
            return bigNumberLookups;
        }
    }

    // Null comes back at each step that finds nothing: no table for T, no entry for the id, no
    // entry for the key. The lookup uses find, so asking never adds entries.
    template <InventoryAmount T>
    InsufficientAmountHandlerPtr<T> HandlerOf(const std::string& itemId, const std::string& key) const {
        const auto& lookups = Lookups<T>();
        if (!lookups) return nullptr;
        auto byKey = lookups->find(itemId);
        if (byKey == lookups->end()) return nullptr;
        auto handler = byKey->second.find(key);
        return handler == byKey->second.end() ? nullptr : handler->second;
    }
};

namespace {

template <InventoryAmount T, class B>
Task<Outcome> HandleShortfall(std::shared_ptr<const B> books, StackableItemPtr<T> requested, std::string key) {
    InsufficientAmountHandlerPtr<T> handler = books->template HandlerOf<T>(requested->Id(), key);
    if (!handler) {
        Platform::Engine::Engine::RequireCurrent().Log().Warning("No insufficient-amount handler for " +
                                                                 requested->Id() + " and key '" + key + "'");
        // A lacking handler does not fail the task: with this outcome the payment simply ends as
        // false.
        co_return Outcome::None;
    }
    StackableItemPtr<T> held = books->playerInventory->template GetStackableItem<T>(requested->Id());
    // A cost of 100 with 30 held gives 70; with no stack held the whole 100 is missing.
    const T missing = held ? InventoryAmounts::Minus(requested->Amount(), held->Amount()) : requested->Amount();
    // The local pointer keeps the handler alive for the whole wait, even if its table entry goes.
    co_return co_await handler->Handle(missing);
}

// The handling of one item the player cannot afford.
template <class B>
Task<Outcome> ShowInsufficientCurrency(std::shared_ptr<const B> books, InventoryItemPtr item, std::string key) {
    if (auto stack = std::dynamic_pointer_cast<const IStackableInventoryItem<std::int32_t>>(item))
        return HandleShortfall<std::int32_t>(std::move(books), std::move(stack), std::move(key));
    if (auto stack = std::dynamic_pointer_cast<const IStackableInventoryItem<float>>(item))
        return HandleShortfall<float>(std::move(books), std::move(stack), std::move(key));
    if (auto stack = std::dynamic_pointer_cast<const IStackableInventoryItem<BigNumber>>(item))
        return HandleShortfall<BigNumber>(std::move(books), std::move(stack), std::move(key));
    // typeid on a reference to the item names its concrete type; the error travels in the task and
    // surfaces where that is awaited.
    const IInventoryItem& held = *item;
    return Task<Outcome>::FromException(std::make_exception_ptr(Platform::Runtime::NotImplementedException(
        "No handler for type " + Platform::Runtime::FullNameOf(typeid(held)))));
}

// Any mode but Retry ends the payment even when the handler got enough currency.
bool MadeGood(Outcome outcome, InsufficientAmountHandlerMode mode) {
    return outcome == Outcome::AcquiredEnoughCurrency && mode == InsufficientAmountHandlerMode::Retry;
}

// Consults a handler at most once: the Remove after it is final, whatever it returns.
template <class B>
Task<bool> RemoveItem(std::shared_ptr<const B> books, InventoryItemPtr item, std::string key,
                      InventoryChangeReason sink, InsufficientAmountHandlerMode mode) {
    if (books->playerInventory->CanAfford(item)) co_return books->playerInventory->Remove(item, sink);
    const Outcome outcome = co_await ShowInsufficientCurrency(books, item, std::move(key));
    // The handler's word is not proof: other code ran while it waited, so
    // the removal itself says whether the cost was taken.
    if (MadeGood(outcome, mode)) co_return books->playerInventory->Remove(item, sink);
    co_return false;
}

template <class B>
Task<bool> RemoveItems(std::shared_ptr<const B> books, std::vector<InventoryItemPtr> items, std::string key,
                       InventoryChangeReason sink, InsufficientAmountHandlerMode mode) {
    for (const InventoryItemPtr& item : items) {
        // Each item is tested against the inventory as it stands now, after any earlier handler
        // has run. Nothing is taken in this loop, so a later item's refusal leaves none of the
        // list charged.
        if (books->playerInventory->CanAfford(item)) continue;
        const Outcome outcome = co_await ShowInsufficientCurrency(books, item, key);
        if (!MadeGood(outcome, mode)) co_return false;
    }
    // Paid whole or not at all, as the inventory pays every cost list.
    co_return books->playerInventory->Remove(std::span<const InventoryItemPtr>(items), sink);
}

// Called before the coroutine starts, so a null entry throws out of TryRemove itself. An empty
// list passes and goes straight to the final Remove.
void RequireItems(const std::vector<InventoryItemPtr>& items) {
    for (const InventoryItemPtr& item : items)
        if (!item) throw Platform::Runtime::ArgumentNullException("items");
}

}  // namespace

InsufficientAmountHandlerController::InsufficientAmountHandlerController(
    std::shared_ptr<IInventoryItemCollection> playerInventory,
    std::shared_ptr<InsufficientAmountHandlerLookup<float>> floatLookups,
    std::shared_ptr<InsufficientAmountHandlerLookup<std::int32_t>> intLookups,
    std::shared_ptr<InsufficientAmountHandlerLookup<BigNumber>> bigNumberLookups) {
    // Only the inventory is required; a null table means no handlers for that amount type.
    if (!playerInventory) throw Platform::Runtime::ArgumentNullException("playerInventory");
    // The tables are shared, not copied, so HandlerOf sees handlers registered later.
    books = std::make_shared<const Books>(
        Books{std::move(playerInventory), std::move(floatLookups), std::move(intLookups), std::move(bigNumberLookups)});
}

Task<bool> InsufficientAmountHandlerController::TryRemove(InventoryItemPtr item, std::string key,
                                                          InventoryChangeReason sink,
                                                          InsufficientAmountHandlerMode outOfCurrencyHandlerMode) {
    if (!item) throw Platform::Runtime::ArgumentNullException("item");
    return RemoveItem(books, std::move(item), std::move(key), std::move(sink), outOfCurrencyHandlerMode);
}

Task<bool> InsufficientAmountHandlerController::TryRemove(std::vector<InventoryItemPtr> items, std::string key,
                                                          InventoryChangeReason sink,
                                                          InsufficientAmountHandlerMode outOfCurrencyHandlerMode) {
    RequireItems(items);
    return RemoveItems(books, std::move(items), std::move(key), std::move(sink), outOfCurrencyHandlerMode);
}

// The three getters differ only in the table they read: an id registered for int yields null here
// unless the float table has it too.
InsufficientAmountHandlerPtr<float> InsufficientAmountHandlerController::GetFloatHandler(const std::string& itemId,
                                                                                         const std::string& key) const {
    return books->HandlerOf<float>(itemId, key);
}
InsufficientAmountHandlerPtr<std::int32_t> InsufficientAmountHandlerController::GetIntHandler(
    const std::string& itemId, const std::string& key) const {
    return books->HandlerOf<std::int32_t>(itemId, key);
}
InsufficientAmountHandlerPtr<BigNumber> InsufficientAmountHandlerController::GetBigNumberHandler(
    const std::string& itemId, const std::string& key) const {
    return books->HandlerOf<BigNumber>(itemId, key);
}

}  // namespace Halvex::Inventory
