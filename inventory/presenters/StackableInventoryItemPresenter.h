#pragma once

#include <memory>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "inventory/items/IStackableInventoryItem.h"
#include "inventory/items/InventoryAmount.h"
#include "inventory/presenters/InventoryItemAmountPresenter.h"

namespace Halvex::Inventory::Presentation {

// Shows one given stack. Stacks are values: a changed amount shows only
// when the presenter is given a new stack. A null model leaves the labels.
template <InventoryAmount T>
class StackableInventoryItemPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<IStackableInventoryItem<T>> {
public:
    void Reset() override {
        ReactiveAssets::ReactiveAssetReferenceComponent<IStackableInventoryItem<T>>::Reset();
        presenter.Clear();
    }

    InventoryItemAmountPresenter presenter;

protected:
    StackableInventoryItemPresenter() = default;

    void OnModelChanged(const std::shared_ptr<IStackableInventoryItem<T>>& model) override {
        presenter.Clear();
        if (!model->Id().empty()) presenter.Present<T>(*model);
    }
    void OnDestroy() override { presenter.Dispose(); }
};

}  // namespace Halvex::Inventory::Presentation
