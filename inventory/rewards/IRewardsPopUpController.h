#pragma once

#include <optional>
#include <string>
#include <vector>

#include "inventory/items/IInventoryItem.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"

namespace Halvex::Inventory {

// The one rewards pop-up: shows granted items (granting them is the
// caller's business) and tells the caller when the player has closed it.
// One pop-up is open at a time; a Show made meanwhile waits its turn.
class IRewardsPopUpController : public virtual Platform::Runtime::Object {
public:
    ~IRewardsPopUpController() override = default;

    // The title and items of the pop-up being shown (or last shown); the
    // pop-up's presenter reads them when its scene comes up. A title may be
    // none or empty, and the presenter shows only a non-empty one.
    virtual const std::optional<std::string>& Title() const = 0;
    virtual const std::vector<InventoryItemPtr>& Rewards() const = 0;
    // True from the moment a Show opens the pop-up until ClosePopUp.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsPopUpOpen() const = 0;

    // Opens the pop-up with these items and title at the end of the frame
    // at the earliest (never during the call), after any open pop-up has
    // closed; completes when it is closed.
    virtual Platform::Tasks::Task<void> Show(std::vector<InventoryItemPtr> rewards,
                                             std::optional<std::string> title) = 0;
    // Closes the open pop-up; its Show's awaiter goes on inside this call.
    virtual void ClosePopUp() = 0;
};

}  // namespace Halvex::Inventory
