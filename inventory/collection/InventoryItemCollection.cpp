/*
 * Holds the player's items in four maps by id, one for each stack type and one for unique items,
 * and reports changes through an add and a remove stream. A change to a stack stores the new total
 * first and then publishes the stack as handed in, so handlers take the size of the change from
 * the event and the total from the inventory. Live amounts depend on that order, since they
 * re-read the store on every event of their id. A cost list is first tried out in Payment, which
 * leaves the inventory alone, and only then removed.
 */
#include "inventory/collection/InventoryItemCollection.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <utility>
#include <vector>

#include "inventory/items/InventoryAmounts.h"
#include "inventory/items/StackableInventoryItem.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"

namespace Halvex::Inventory {

using Platform::Reactive::DisposablePtr;
using Platform::Reactive::ReadOnlyReactivePropertyPtr;

namespace {

// The stack kinds, tested in this order; anything else is a unique item.
template <InventoryAmount T>
StackableItemPtr<T> AsStack(const InventoryItemPtr& item) {
    // Null when the item is of another kind, which lets callers try the kinds one after another.
    return std::dynamic_pointer_cast<const IStackableInventoryItem<T>>(item);
}

void RequireItem(const InventoryItemPtr& item) {
    if (!item) throw Platform::Runtime::ArgumentNullException("item");
}

[[noreturn]] void ThrowDuplicate(const std::string& id) {
    throw Platform::Runtime::ArgumentException("An item with the same key has already been added. Key: " + id);
}

}  // namespace

// Picks the map of an amount type at compile time, so the stack code is written once for all
// three. The const form below must choose the same maps.
template <InventoryAmount T>
StackableItemMap<T>& InventoryItemCollection::Stacks() {
    if constexpr (std::same_as<T, float>) {
        return floatStackableItems;
    } else if constexpr (std::same_as<T, std::int32_t>) {
        return intStackableItems;
    } else {
        return bigNumberStackableItems;
    }
}
template <InventoryAmount T>
const StackableItemMap<T>& InventoryItemCollection::Stacks() const {
    if constexpr (std::same_as<T, float>) {
        return floatStackableItems;
    } else if constexpr (std::same_as<T, std::int32_t>) {
        return intStackableItems;
    } else {
        return bigNumberStackableItems;
    }
}

template <InventoryAmount T>
StackableItemPtr<T> InventoryItemCollection::FindStack(std::string_view id) const {
    // Returns a shared pointer of its own rather than a pointer into the map. Later adds and
    // removals put a new stack in the entry, so the caller's stack keeps its amount.
    const StackableItemPtr<T>* stack = Stacks<T>().Find(id);
    return stack ? *stack : nullptr;
}

// The live amount of one id: it takes the amount stored for the id after
// every event of the id on either stream, and publishes only changes.
template <InventoryAmount T>
class InventoryItemCollection::StackableItemAmount final : public Platform::Reactive::IReadOnlyReactiveProperty<T> {
public:
    // A stack of T must already be stored under the id, since its amount is read without a null
    // test; MakeAmount sees to that. The lookup uses the member because the argument of the same
    // name has been moved from.
    StackableItemAmount(const InventoryItemCollection& owner, std::string id)
        : owner(&owner), id(std::move(id)), value(owner.FindStack<T>(this->id)->Amount()) {
        auto onEvent = [this](const InventoryItemEvent& change) {
            // Both streams carry the events of every item, so other ids are filtered out here.
            if (change.Item && change.Item->Id() == this->id) Refresh();
        };
        addSubscription = owner.collectionAdd->Subscribe(onEvent);
        removeSubscription = owner.collectionRemove->Subscribe(onEvent);
    }
    StackableItemAmount(const StackableItemAmount&) = delete;
    StackableItemAmount& operator=(const StackableItemAmount&) = delete;
    ~StackableItemAmount() override {
        // The handlers hold a raw pointer to this object and must be gone before its members are.
        addSubscription->Dispose();
        removeSubscription->Dispose();
    }

    T Value() const override { return value.Value(); }
    bool HasValue() const override { return true; }

protected:
    DisposablePtr SubscribeCore(std::shared_ptr<Platform::Reactive::IObserver<T>> observer) override {
        return value.Subscribe(std::move(observer));
    }

private:
    void Refresh() {
        // Takes the stored total, not the event's amount: 50 held and 10 added gives 60, although
        // the event says 10. Without a stack the last value stays.
        if (StackableItemPtr<T> stack = owner->FindStack<T>(id)) value.SetValue(stack->Amount());
    }

    // Events stop with the inventory, so the owner is never read after it.
    const InventoryItemCollection* owner;
    // Must be declared before the value, whose initializer reads it: members are initialized in
    // the order of declaration.
    std::string id;
    Platform::Reactive::ReactiveProperty<T> value;
    DisposablePtr addSubscription;
    DisposablePtr removeSubscription;
};

// A cost list paid on paper, entry by entry in list order, with the rules
// and arithmetic of the removals themselves: it succeeds exactly when every
// removal of the list would.
class InventoryItemCollection::Payment {
public:
    explicit Payment(const InventoryItemCollection& inventory) : inventory(inventory) {}

    bool Pay(const InventoryItemPtr& item) {
        RequireItem(item);
        if (auto stack = AsStack<float>(item)) return PayStack(floats, *stack);
        if (auto stack = AsStack<std::int32_t>(item)) return PayStack(ints, *stack);
        if (auto stack = AsStack<BigNumber>(item)) return PayStack(bigNumbers, *stack);
        const std::string& id = item->Id();
        // A unique item can be spent once. A list that names the same id twice fails at the second
        // entry, just as the second removal would.
        if (!inventory.uniqueItems.ContainsKey(std::string_view(id))) return false;
        if (std::find(spentUniqueIds.begin(), spentUniqueIds.end(), id) != spentUniqueIds.end()) return false;
        spentUniqueIds.push_back(id);
        return true;
    }

private:
    template <InventoryAmount T>
    struct Left {
        // A view of the id in the cost list, so the list's items must stay alive while the payment
        // runs. A payment lives only within one CanAffordItemsCore call.
        std::string_view id;
        T amount;
    };

    // The first entry of an id copies the held amount into the list of its type, and later entries
    // draw on what is left. With 100 held, costs of 60 and 50 fail: 60 leaves 40, which does not
    // cover 50. Each type has its own list, because a float and an int stack may share an id.
    template <InventoryAmount T>
    bool PayStack(std::vector<Left<T>>& lefts, const IStackableInventoryItem<T>& stack) {
        const std::string& id = stack.Id();
        auto left = std::find_if(lefts.begin(), lefts.end(), [&id](const Left<T>& entry) { return entry.id == id; });
        if (left == lefts.end()) {
            StackableItemPtr<T> held = inventory.FindStack<T>(id);
            if (!held) return false;
            lefts.push_back({id, held->Amount()});
            // The iterator is taken anew, since push_back may have moved the entries.
            left = std::prev(lefts.end());
        }
        const T amount = stack.Amount();
        if (!InventoryAmounts::AtLeast(left->amount, amount)) return false;
        left->amount = InventoryAmounts::Minus(left->amount, amount);
        return true;
    }

    const InventoryItemCollection& inventory;
    std::vector<Left<float>> floats;
    std::vector<Left<std::int32_t>> ints;
    std::vector<Left<BigNumber>> bigNumbers;
    std::vector<std::string_view> spentUniqueIds;
};

InventoryItemCollection::InventoryItemCollection() = default;

// Unlike an add, a repeated id throws here instead of being summed. Each stack also gets its live
// amount at once, which fixes the amount type of its id from the start.
InventoryItemCollection::InventoryItemCollection(InventoryItemSpan items) {
    for (const InventoryItemPtr& item : items) {
        RequireItem(item);
        // T is taken from the stack's own amount, so one lambda serves all three stack kinds.
        auto store = [this](const auto& stack) {
            using T = std::remove_cvref_t<decltype(stack->Amount())>;
            // The stack goes in before MakeAmount runs, which would otherwise insert a zero stack
            // under the id.
            if (!Stacks<T>().TryAdd(stack->Id(), stack)) ThrowDuplicate(stack->Id());
            // Catches an id used by two stack types. An int "gold" after a float "gold" passes the
            // test above, as the maps differ, but the id already has a live amount.
            if (stackableItemAmountObservables.contains(std::string_view(stack->Id()))) ThrowDuplicate(stack->Id());
            stackableItemAmountObservables.emplace(stack->Id(), MakeAmount<T>(stack->Id()));
        };
        if (auto stack = AsStack<float>(item)) {
            store(stack);
        } else if (auto stack = AsStack<std::int32_t>(item)) {
            store(stack);
        } else if (auto stack = AsStack<BigNumber>(item)) {
            store(stack);
        } else if (!uniqueItems.TryAdd(item->Id(), item)) {
            ThrowDuplicate(item->Id());
        }
    }
}

InventoryItemCollection::~InventoryItemCollection() = default;

// --- Lookups ---

InventoryItemPtr InventoryItemCollection::GetItemCore(std::string_view id) const {
    if (auto stack = FindStack<float>(id)) return stack;
    if (auto stack = FindStack<std::int32_t>(id)) return stack;
    if (auto stack = FindStack<BigNumber>(id)) return stack;
    const InventoryItemPtr* unique = uniqueItems.Find(id);
    return unique ? *unique : nullptr;
}

// The tag argument only selects the override. Without it the three would differ in nothing but
// their return type, on which C++ cannot overload.
StackableItemPtr<std::int32_t> InventoryItemCollection::GetStackableItemCore(std::string_view id,
                                                                             AmountType<std::int32_t>) const {
    return FindStack<std::int32_t>(id);
}
StackableItemPtr<float> InventoryItemCollection::GetStackableItemCore(std::string_view id, AmountType<float>) const {
    return FindStack<float>(id);
}
StackableItemPtr<BigNumber> InventoryItemCollection::GetStackableItemCore(std::string_view id,
                                                                          AmountType<BigNumber>) const {
    return FindStack<BigNumber>(id);
}

StackableItemsView<std::int32_t> InventoryItemCollection::GetStackableItemsCore(AmountType<std::int32_t>) const {
    return StackableItemsView<std::int32_t>(intStackableItems);
}
StackableItemsView<float> InventoryItemCollection::GetStackableItemsCore(AmountType<float>) const {
    return StackableItemsView<float>(floatStackableItems);
}
StackableItemsView<BigNumber> InventoryItemCollection::GetStackableItemsCore(AmountType<BigNumber>) const {
    return StackableItemsView<BigNumber>(bigNumberStackableItems);
}

std::int32_t InventoryItemCollection::Count() const {
    // A total of amounts, in single precision as the game has always
    // counted, floored; beyond the int range it is the nearest end, NaN 0.
    float total = 0.0f;
    // Floats 2.6, ints 3 and two unique items make 7.6, so the count is 7. BigNumber stacks are
    // left out.
    for (const auto& [id, stack] : floatStackableItems) total += stack->Amount();
    for (const auto& [id, stack] : intStackableItems) total += static_cast<float>(stack->Amount());
    // From 16777216 on a float cannot hold every whole number, so one unique item on top of that
    // total leaves the count as it is.
    total += static_cast<float>(uniqueItems.Count());
    return InventoryAmounts::FloorToInt(total);
}

void InventoryItemCollection::ForEach(const std::function<void(const InventoryItemPtr&)>& action) const {
    for (const auto& [id, stack] : floatStackableItems) action(stack);
    for (const auto& [id, stack] : intStackableItems) action(stack);
    for (const auto& [id, stack] : bigNumberStackableItems) action(stack);
    for (const auto& [id, item] : uniqueItems) action(item);
}

// --- Contains ---

bool InventoryItemCollection::ContainsKeyCore(std::string_view key) const {
    // A stack that was paid down to 0 keeps its entry and still counts as contained. An id held
    // only as a BigNumber stack gives false here although GetItem finds it.
    return floatStackableItems.ContainsKey(key) || intStackableItems.ContainsKey(key) || uniqueItems.ContainsKey(key);
}

// One property per key, shared by all who ask. The maps are read only when it is made; afterwards
// it changes through RefreshContains, so code that changes what is held has to call that.
ReadOnlyReactivePropertyPtr<bool> InventoryItemCollection::ContainsAsReactiveProperty(std::string_view key) {
    auto found = containsReactiveProperties.find(key);
    if (found == containsReactiveProperties.end())
        found = containsReactiveProperties
                    .emplace(std::string(key),
                             std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(ContainsKeyCore(key)))
                    .first;
    return found->second;
}

void InventoryItemCollection::RefreshContains(const std::string& id) {
    auto found = containsReactiveProperties.find(std::string_view(id));
    // Ids whose flag nobody has asked for have no property, and none is made for them here.
    if (found != containsReactiveProperties.end()) found->second->SetValue(ContainsKeyCore(id));
}

// --- Affordability ---

bool InventoryItemCollection::CanAffordItemCore(const InventoryItemPtr& item) const {
    RequireItem(item);
    // The explicit type argument leads to the typed check of the base class. The untyped overload
    // would call this method again.
    if (auto stack = AsStack<float>(item)) return CanAfford<float>(stack);
    if (auto stack = AsStack<std::int32_t>(item)) return CanAfford<std::int32_t>(stack);
    if (auto stack = AsStack<BigNumber>(item)) return CanAfford<BigNumber>(stack);
    return uniqueItems.ContainsKey(std::string_view(item->Id()));
}

// Stops at the first entry that cannot be paid, so a null after it goes unnoticed. A null that is
// reached throws, and as Payment only works on copies of the amounts, the inventory is unchanged
// either way.
bool InventoryItemCollection::CanAffordItemsCore(InventoryItemSpan items) const {
    Payment payment(*this);
    for (const InventoryItemPtr& item : items)
        if (!payment.Pay(item)) return false;
    return true;
}

// --- Adds ---

template <InventoryAmount T>
void InventoryItemCollection::AddStack(const StackableItemPtr<T>& stack) {
    // The entry gets a new stack instead of the old one being altered: 30 stored and 12 added puts
    // in a stack of 42, while the stack handed in still says 12. Readers that kept the old pointer
    // are not affected.
    if (StackableItemPtr<T>* stored = Stacks<T>().Find(std::string_view(stack->Id()))) {
        *stored =
            StackableInventoryItem<T>::Make(stack->Id(), InventoryAmounts::Plus((*stored)->Amount(), stack->Amount()));
    } else {
        Stacks<T>().Add(stack->Id(), stack);
    }
}

void InventoryItemCollection::AddItemCore(const InventoryItemPtr& item, const InventoryChangeReason& faucet) {
    RequireItem(item);
    if (auto stack = AsStack<float>(item)) {
        AddStack(stack);
    } else if (auto stack = AsStack<std::int32_t>(item)) {
        AddStack(stack);
    } else if (auto stack = AsStack<BigNumber>(item)) {
        AddStack(stack);
    } else if (!uniqueItems.TryAdd(item->Id(), item)) {
        // Thrown before the flag is refreshed or anything is published, so a refused item leaves
        // no trace.
        ThrowDuplicate(item->Id());
    }
    // The flag comes before the event, so a handler of the add stream already reads the new state.
    RefreshContains(item->Id());
    // Carries the item as handed in, which for a stack is the amount added and not the total.
    collectionAdd->OnNext(InventoryItemEvent{item, faucet});
}

void InventoryItemCollection::AddItemsCore(InventoryItemSpan collection, const InventoryChangeReason& faucet) {
    // Each item is stored and published before the next one is looked at, so a handler of the
    // first event does not yet find the later items. The handlers run while the list is being
    // walked and must not change it.
    for (const InventoryItemPtr& item : collection) AddItemCore(item, faucet);
}

// --- Removals ---

template <InventoryAmount T>
bool InventoryItemCollection::RemoveStack(const StackableItemPtr<T>& stack, const InventoryChangeReason& sink) {
    // This points into the map and is used only up to the event, since a handler may change the
    // map. With 50 held, removing 20 leaves a stack of 30; removing 60 returns false before
    // anything is touched.
    StackableItemPtr<T>* stored = Stacks<T>().Find(std::string_view(stack->Id()));
    if (stored == nullptr || InventoryAmounts::Less((*stored)->Amount(), stack->Amount())) return false;
    *stored =
        StackableInventoryItem<T>::Make(stack->Id(), InventoryAmounts::Minus((*stored)->Amount(), stack->Amount()));
    // The new total has to be in the map by now, because the live amount re-reads it during this
    // call. Published earlier, the live amount would keep the old total until the next event of
    // the id.
    collectionRemove->OnNext(InventoryItemEvent{stack, sink});
    RefreshContains(stack->Id());
    return true;
}

bool InventoryItemCollection::RemoveUnique(const InventoryItemPtr& item, const InventoryChangeReason& sink) {
    // Only the id is compared, so another object with the same id removes the held one, and the
    // event carries the held one.
    const InventoryItemPtr* stored = uniqueItems.Find(std::string_view(item->Id()));
    if (stored == nullptr) return false;
    // Published while the item is still held.
    const InventoryItemPtr held = *stored;
    // The id is copied too, and the entry is looked up again after the event: handlers may change
    // the map, which can leave the pointer found above invalid.
    const std::string id = item->Id();
    collectionRemove->OnNext(InventoryItemEvent{held, sink});
    uniqueItems.Remove(std::string_view(id));
    RefreshContains(id);
    return true;
}

bool InventoryItemCollection::RemoveItemCore(const InventoryItemPtr& item, const InventoryChangeReason& sink) {
    RequireItem(item);
    // The kinds are tested in the same order as in AddItemCore and Payment, so an item is removed
    // from the map that an add would put it in.
    if (auto stack = AsStack<float>(item)) return RemoveStack(stack, sink);
    if (auto stack = AsStack<std::int32_t>(item)) return RemoveStack(stack, sink);
    if (auto stack = AsStack<BigNumber>(item)) return RemoveStack(stack, sink);
    return RemoveUnique(item, sink);
}

bool InventoryItemCollection::RemoveItemsCore(InventoryItemSpan collection, const InventoryChangeReason& sink) {
    // Checked before the first removal, because there is no undo for one that has been published.
    // An empty list passes and gives true without any event.
    if (!CanAffordItemsCore(collection)) return false;
    // Affordable as a whole, so each removal succeeds (unless a handler of
    // the remove stream changes the inventory in between).
    for (const InventoryItemPtr& item : collection) RemoveItemCore(item, sink);
    return true;
}

void InventoryItemCollection::RemoveAmountCore(std::string itemId, std::int32_t amount,
                                               const InventoryChangeReason& sink) {
    // Wraps the amount in a stack so that it goes through the same check and event as any other
    // removal. The result is dropped: a shortage changes nothing and is not reported.
    RemoveItemCore(StackableInventoryItem<std::int32_t>::Make(std::move(itemId), amount), sink);
}
void InventoryItemCollection::RemoveAmountCore(std::string itemId, float amount, const InventoryChangeReason& sink) {
    RemoveItemCore(StackableInventoryItem<float>::Make(std::move(itemId), amount), sink);
}
void InventoryItemCollection::RemoveAmountCore(std::string itemId, BigNumber amount,
                                               const InventoryChangeReason& sink) {
    RemoveItemCore(StackableInventoryItem<BigNumber>::Make(std::move(itemId), amount), sink);
}

template <InventoryAmount T>
void InventoryItemCollection::ClearStacks() {
    // Each removal runs handlers that may add stacks, which must not happen while the map is being
    // walked. A stack stored in the meantime is not in the snapshot and stays.
    std::vector<StackableItemPtr<T>> snapshot;
    snapshot.reserve(Stacks<T>().Count());
    for (const auto& [id, stack] : Stacks<T>()) snapshot.push_back(stack);
    // Each stack is removed by its own amount: 25 less 25 leaves 0. A stack already at 0 is
    // published as well, since 0 is not less than 0.
    for (const StackableItemPtr<T>& stack : snapshot) RemoveStack(stack, std::string());
}

void InventoryItemCollection::Clear() {
    // The stacks keep their entries at 0, so live amounts made before still find a stack to read
    // and go on following it.
    ClearStacks<float>();
    ClearStacks<std::int32_t>();
    ClearStacks<BigNumber>();
    // Unique items go silently: no events, no flag refresh.
    uniqueItems.Clear();
}

// --- Live amounts ---

template <InventoryAmount T>
std::shared_ptr<InventoryItemCollection::StackableItemAmount<T>> InventoryItemCollection::MakeAmount(
    const std::string& id) {
    // Nothing is published for the zero stack: from now on it is an
    // ordinary stack of the inventory.
    if (!Stacks<T>().ContainsKey(std::string_view(id)))
        Stacks<T>().Add(id, StackableInventoryItem<T>::Make(id, ZeroAmount<T>()));
    // Subscribes to both streams in its constructor, so from here on the amount follows the store
    // by itself.
    return std::make_shared<StackableItemAmount<T>>(*this, id);
}

// The first request for an id makes its live amount and fixes the type; later ones get the same
// object. Adds make no live amount, so for a stack added after construction it is the first
// request that decides.
template <InventoryAmount T>
ReadOnlyReactivePropertyPtr<T> InventoryItemCollection::AmountOf(std::string_view id) {
    auto found = stackableItemAmountObservables.find(id);
    if (found == stackableItemAmountObservables.end()) {
        // An owned copy, because the map keeps its key longer than the caller's view need last.
        std::string key(id);
        auto amount = MakeAmount<T>(key);
        stackableItemAmountObservables.emplace(std::move(key), amount);
        return amount;
    }
    // Null when the id is followed as another type. An id first requested as int and then as float
    // ends in the exception below, with no float stack inserted.
    if (auto* amount = std::get_if<std::shared_ptr<StackableItemAmount<T>>>(&found->second)) return *amount;
    throw Platform::Runtime::InvalidCastException("The amount of '" + std::string(id) +
                                                  "' is followed as another amount type than " +
                                                  Platform::Runtime::FullName<T>());
}

ReadOnlyReactivePropertyPtr<std::int32_t> InventoryItemCollection::GetStackableItemAmountCore(
    std::string_view id, AmountType<std::int32_t>) {
    return AmountOf<std::int32_t>(id);
}
ReadOnlyReactivePropertyPtr<float> InventoryItemCollection::GetStackableItemAmountCore(std::string_view id,
                                                                                       AmountType<float>) {
    return AmountOf<float>(id);
}
ReadOnlyReactivePropertyPtr<BigNumber> InventoryItemCollection::GetStackableItemAmountCore(std::string_view id,
                                                                                           AmountType<BigNumber>) {
    return AmountOf<BigNumber>(id);
}

}  // namespace Halvex::Inventory
