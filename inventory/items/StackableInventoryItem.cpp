/*
 * Holds the one instantiation of each stack type the header declares extern.
 */
#include "inventory/items/StackableInventoryItem.h"

namespace Halvex::Inventory {

template class StackableInventoryItem<std::int32_t>;
template class StackableInventoryItem<float>;
template class StackableInventoryItem<BigNumber>;

}  // namespace Halvex::Inventory
