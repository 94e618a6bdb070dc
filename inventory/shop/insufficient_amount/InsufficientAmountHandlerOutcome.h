/*
 * What a handler reports back once it has dealt with a shortfall.
 */
#pragma once

namespace Halvex::Inventory {

enum class InsufficientAmountHandlerOutcome { None = 0, AcquiredEnoughCurrency = 1 };

}  // namespace Halvex::Inventory
