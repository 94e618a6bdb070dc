/*
 * A concrete presenter for stacks with float amounts, with all behaviour inherited from
 * StackableInventoryItemPresenter.
 */
#pragma once

#include <cstdint>

#include "inventory/presenters/StackableInventoryItemPresenter.h"

namespace Halvex::Inventory::Presentation {

class FloatStackableInventoryItemPresenter final : public StackableInventoryItemPresenter<float> {};

}  // namespace Halvex::Inventory::Presentation
