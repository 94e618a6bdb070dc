#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "inventory/collection/IReadOnlyInventoryItemCollection.h"
#include "inventory/items/InventoryAmount.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/runtime/IDisposable.h"
#include "services/analytics/IAnalyticsService.h"

namespace Halvex::Inventory {

// Reports changes of chosen currency stacks as analytics events: one event
// per change, "<id>_added" or "<id>_removed" (every "-" and " " of the id
// made "_"), with the size of the change as the float "amount" and the
// change's faucet or sink as "source" ("" for none). Float and int stacks
// are observed; BigNumber stacks never are.
//
// The stacks are chosen at Initialize: an id of the set that has no float
// or int stack then is not observed later either. Each change is measured
// against the amount the inventory stores after it, so the order in which
// the inventory's subscribers hear the change does not matter.
class InventoryItemCollectionAnalyticsListener final : public virtual IInitializable,
                                                       public virtual Platform::Runtime::IDisposable {
public:
    static constexpr std::string_view CurrencyAddedEventName = "_added";
    static constexpr std::string_view CurrencyRemovedEventName = "_removed";

    InventoryItemCollectionAnalyticsListener(std::shared_ptr<IReadOnlyInventoryItemCollection> playerInventory,
                                             std::shared_ptr<Analytics::IAnalyticsService> analyticsService,
                                             std::unordered_set<std::string> itemsToObserve);
    InventoryItemCollectionAnalyticsListener(const InventoryItemCollectionAnalyticsListener&) = delete;
    InventoryItemCollectionAnalyticsListener& operator=(const InventoryItemCollectionAnalyticsListener&) = delete;
    ~InventoryItemCollectionAnalyticsListener() override { disposables.Dispose(); }

    void Initialize() override;
    // Nothing is sent afterwards.
    void Dispose() override { disposables.Clear(); }

private:
    template <InventoryAmount T>
    void ObserveStacks();
    template <InventoryAmount T>
    Platform::Reactive::DisposablePtr ObserveStackableItemChanges(const std::string& id);
    void SendCurrencyEvent(std::string_view eventSuffix, const std::string& id, float amount,
                           const InventoryChangeReason& source);

    std::shared_ptr<IReadOnlyInventoryItemCollection> playerInventory;
    std::shared_ptr<Analytics::IAnalyticsService> analyticsService;
    std::unordered_set<std::string> itemsToObserve;
    Platform::Reactive::CompositeDisposable disposables;
    // Reused by every event; the service reads it during the call.
    std::string eventName;
    Analytics::AnalyticsParameters parameters;
};

}  // namespace Halvex::Inventory
