#pragma once

namespace Halvex::Inventory {

// What a payment does after a handler reports that the player acquired
// enough: `Retry` pays then, `None` still reports the payment as failed.
enum class InsufficientAmountHandlerMode { None = 0, Retry = 1 };

}  // namespace Halvex::Inventory
