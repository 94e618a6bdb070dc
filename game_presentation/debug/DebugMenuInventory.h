#pragma once

#include <memory>
#include <string_view>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/InputField.h"

namespace Halvex::Cragwight::DebugControls {

// Debug buttons that add currencies: the amount is the coefficient field
// (and, for the soft currency, the exponent field as a power of 1000).
class DebugMenuInventory final : public Platform::Engine::Component {
public:
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Halvex::Inventory::IInventoryItemCollection>> inventory;
    Platform::Engine::Handle<Platform::Engine::InputField> coefficientInputField;
    Platform::Engine::Handle<Platform::Engine::InputField> exponentInputField;

    // "soft-currency" as a big number; "hard-currency" and "currency-1" to
    // "currency-3" as whole numbers; any other id throws
    // NotImplementedException and adds nothing. A field that does not parse
    // counts as 0.
    void AddItem(std::string_view itemId);
};

}  // namespace Halvex::Cragwight::DebugControls
