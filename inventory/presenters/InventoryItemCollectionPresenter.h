#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/factories/IFactory.h"
#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "inventory/items/IInventoryItem.h"
#include "platform/engine/Handle.h"
#include "platform/reactive/CompositeDisposable.h"

namespace Halvex::Inventory::Presentation {

// A presenter whose model is one item.
using InventoryItemPresenterComponent = ReactiveAssets::ReactiveAssetReferenceComponent<IInventoryItem>;
using InventoryItemPresenterFactory = Factories::IFactory<Platform::Engine::Handle<InventoryItemPresenterComponent>>;

// One item presenter per item of a collection, made by a factory or taken
// from presenters placed in the scene (pool mode, filled once when the
// component is created). An item id has at most one presenter: a second
// add of a shown id (a stack growing) keeps its presenter and shows the
// stored item, a removal of an id not shown is ignored, and in pool mode an
// add with no idle presenter left shows nothing for that id. The add and
// remove subscriptions stay until the next model, also while disabled; a
// null model leaves everything in place.
class InventoryItemCollectionPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<IInventoryItemCollection> {
public:
    // Editor-set.
    std::shared_ptr<InventoryItemPresenterFactory> itemPresenterFactory;
    bool useFactory = false;
    std::vector<Platform::Engine::Handle<InventoryItemPresenterComponent>> itemPresenters;

    // The presenter shown for the id, or an empty handle.
    Platform::Engine::Handle<InventoryItemPresenterComponent> PresenterOf(const std::string& itemId) const;

protected:
    void Awake() override;
    void OnModelChanged(const std::shared_ptr<IInventoryItemCollection>& model) override;
    void OnDestroy() override { modelSubscriptions.Dispose(); }

private:
    void OnItemAdded(const InventoryItemPtr& item);
    void OnItemRemoved(const InventoryItemPtr& item);
    void Release(const std::string& itemId);

    std::weak_ptr<IInventoryItemCollection> shownModel;
    std::unordered_map<std::string, Platform::Reactive::DisposablePtr> itemPresenterDisposables;
    Platform::Reactive::CompositeDisposable modelSubscriptions;
    std::deque<Platform::Engine::Handle<InventoryItemPresenterComponent>> itemPresenterPool;
    std::unordered_map<std::string, Platform::Engine::Handle<InventoryItemPresenterComponent>> itemPresentersById;
    // Ids in the order they were shown, so releases are in a fixed order.
    std::vector<std::string> shownIds;
};

}  // namespace Halvex::Inventory::Presentation
