/*
 * A concrete presenter for stacks counted in std::int32_t, with all behaviour inherited from
 * StackableInventoryItemPresenter.
 */
#pragma once

#include <cstdint>

#include "inventory/presenters/StackableInventoryItemPresenter.h"

namespace Halvex::Inventory::Presentation {

class IntStackableInventoryItemPresenter final : public StackableInventoryItemPresenter<std::int32_t> {};

}  // namespace Halvex::Inventory::Presentation
