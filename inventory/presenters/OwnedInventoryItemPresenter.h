#pragma once

#include <memory>
#include <string>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "inventory/presenters/InventoryItemAmountPresenter.h"

namespace Halvex::Inventory {

// The player's live amount of one item id: the currency counters. The
// labels follow every change of the amount, less the icons still flying to
// the counters the amount presenter lists. An id the inventory does not
// hold yet shows empty labels until its first add.
class OwnedInventoryItemPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<std::string> {
public:
    // Editor-set.
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<IInventoryItemCollection>> inventory;
    Presentation::InventoryItemAmountPresenter presenter;

protected:
    void OnModelChanged(const std::string& itemId) override;
    void OnDestroy() override { presenter.Dispose(); }

private:
    IInventoryItemCollection& Inventory() const;
};

}  // namespace Halvex::Inventory
