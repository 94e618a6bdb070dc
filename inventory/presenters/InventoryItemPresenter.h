#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "inventory/items/IInventoryItem.h"
#include "inventory/presenters/InventoryItemAmountPresenter.h"

namespace Halvex::Inventory::Presentation {

// Shows one given item: a snapshot of a stack's amount, the amount 1 for
// any other item. Items are immutable, so the model holds them without
// const (presenters only read them). A null model leaves the labels as
// they are.
class InventoryItemPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<IInventoryItem> {
public:
    // Clears the labels and shows the amount for the type id.
    void Present(std::string_view typeId, std::int32_t amount) {
        presenter.Clear();
        presenter.Present<std::int32_t>(typeId, amount);
    }
    void Reset() override {
        ReactiveAssetReferenceComponent::Reset();
        presenter.Clear();
    }

    InventoryItemAmountPresenter presenter;

protected:
    void OnModelChanged(const std::shared_ptr<IInventoryItem>& model) override {
        presenter.Clear();
        presenter.Present(model);
    }
    void OnDestroy() override { presenter.Dispose(); }
};

}  // namespace Halvex::Inventory::Presentation
