/*
 * A concrete presenter for stacks counted in BigNumber, with all behaviour inherited from
 * StackableInventoryItemPresenter.
 */
#pragma once

#include <cstdint>

#include "inventory/presenters/StackableInventoryItemPresenter.h"

namespace Halvex::Inventory::Presentation {

class BigNumberStackableInventoryItemPresenter final : public StackableInventoryItemPresenter<BigNumber> {};

}  // namespace Halvex::Inventory::Presentation
