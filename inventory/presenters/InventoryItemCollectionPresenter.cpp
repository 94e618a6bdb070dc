/*
 * Keeps at most one active item presenter for each shown id of the bound collection. A new model
 * first gives back what the old one showed, then subscribes to adds and removes, and last sends
 * the items already held through OnItemAdded, the same path that later adds take. An id is
 * recorded in shownIds, in itemPresentersById and, with a factory, in itemPresenterDisposables;
 * Release reads the two maps, so it must run before their entries are erased.
 */
#include "inventory/presenters/InventoryItemCollectionPresenter.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Inventory::Presentation {

namespace {

// Presenters hold items without const; items are never changed.
std::shared_ptr<IInventoryItem> AsModel(const InventoryItemPtr& item) {
    return std::const_pointer_cast<IInventoryItem>(item);
}

}  // namespace

void InventoryItemCollectionPresenter::Awake() {
    if (useFactory) return;
    for (const auto& presenter : itemPresenters) {
        if (!presenter) continue;
        presenter->GetGameObject().SetActive(false);
        itemPresenterPool.push_back(presenter);
    }
}

Platform::Engine::Handle<InventoryItemPresenterComponent> InventoryItemCollectionPresenter::PresenterOf(
    const std::string& itemId) const {
    auto found = itemPresentersById.find(itemId);
    return found == itemPresentersById.end() ? Platform::Engine::Handle<InventoryItemPresenterComponent>()
                                             : found->second;
}

void InventoryItemCollectionPresenter::OnModelChanged(const std::shared_ptr<IInventoryItemCollection>& model) {
    modelSubscriptions.Clear();
    // The exchange empties shownIds and leaves a local copy for the walk, while both maps stay
    // filled until every Release has looked up its id.
    const std::vector<std::string> previous = std::exchange(shownIds, {});
    for (const std::string& id : previous) Release(id);
    itemPresenterDisposables.clear();
    itemPresentersById.clear();

    shownModel = model;
    modelSubscriptions.Add(
        model->ObserveAdd()->Subscribe([this](const InventoryItemEvent& change) { OnItemAdded(change.Item); }));
    modelSubscriptions.Add(
        model->ObserveRemove()->Subscribe([this](const InventoryItemEvent& change) { OnItemRemoved(change.Item); }));
    // The walk comes after subscribing, so an item added meanwhile is not missed; an id met twice
    // only has its model set again.
    for (const InventoryItemPtr& item : model->GetAllItems()) OnItemAdded(item);
}

void InventoryItemCollectionPresenter::OnItemAdded(const InventoryItemPtr& item) {
    if (!item) return;
    const std::string& id = item->Id();
    // An add event carries the increment; the presenter shows what is held.
    std::shared_ptr<IInventoryItemCollection> model = shownModel.lock();
    // With 10 held and 5 gained, the event's item says 5 and this lookup gives the stack of 15.
    InventoryItemPtr held = model ? model->GetItem(id) : nullptr;
    if (!held) held = item;

    auto shown = itemPresentersById.find(id);
    if (shown != itemPresentersById.end()) {
        if (shown->second) shown->second->Model()->Set(AsModel(held));
        return;
    }
    Platform::Engine::Handle<InventoryItemPresenterComponent> presenter;
    if (useFactory) {
        if (!itemPresenterFactory)
            throw Platform::Runtime::NullReferenceException("InventoryItemCollectionPresenter has no factory");
        Platform::Reactive::DisposablePtr handle;
        presenter = itemPresenterFactory->Create(handle);
        itemPresenterDisposables[id] = std::move(handle);
    } else {
        // An id turned away here is not recorded, so a later add of it tries the pool again.
        if (itemPresenterPool.empty()) return;
        presenter = itemPresenterPool.front();
        itemPresenterPool.pop_front();
    }
    if (!presenter) return;
    presenter->GetGameObject().SetActive(true);
    // Recorded before the model is set, so code reacting to the new model already finds the id
    // through PresenterOf.
    itemPresentersById.emplace(id, presenter);
    shownIds.push_back(id);
    presenter->Model()->Set(AsModel(held));
}

void InventoryItemCollectionPresenter::OnItemRemoved(const InventoryItemPtr& item) {
    if (!item) return;
    const std::string id = item->Id();
    auto shown = std::find(shownIds.begin(), shownIds.end(), id);
    if (shown == shownIds.end()) return;
    shownIds.erase(shown);
    Release(id);
    itemPresentersById.erase(id);
    itemPresenterDisposables.erase(id);
}

void InventoryItemCollectionPresenter::Release(const std::string& itemId) {
    if (useFactory) {
        auto handle = itemPresenterDisposables.find(itemId);
        if (handle != itemPresenterDisposables.end() && handle->second) handle->second->Dispose();
        return;
    }
    auto presenter = itemPresentersById.find(itemId);
    if (presenter == itemPresentersById.end() || !presenter->second) return;
    // Goes to the back while OnItemAdded takes from the front: with A released while B and C are
    // idle, B is used next.
    itemPresenterPool.push_back(presenter->second);
    presenter->second->GetGameObject().SetActive(false);
}

}  // namespace Halvex::Inventory::Presentation
