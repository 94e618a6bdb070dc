/*
 * Turns a list of requirement flags into one availability flag. Initialize subscribes to each
 * requirement, and a change in one flag re-reads the whole list and writes the result to
 * isAvailable. The payment itself is left to derived options, which report a use through
 * UseRequirements.
 */
#include "inventory/shop/options/PurchaseOption.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Shop {

PurchaseOption::PurchaseOption(std::vector<PurchaseOptionRequirementPtr> requirements)
    : requirements(std::move(requirements)) {
    // The parameter has been moved from by now, so the check must read the member.
    for (const PurchaseOptionRequirementPtr& requirement : this->requirements)
        if (!requirement) throw Platform::Runtime::ArgumentNullException("requirements");
}

PurchaseOption::~PurchaseOption() {
    // The callbacks capture a raw this, so they must be gone before the option is, even if Dispose
    // was not called.
    for (auto& [requirement, subscription] : requirementSubscriptions) subscription->Dispose();
}

void PurchaseOption::Initialize() {
    for (const PurchaseOptionRequirementPtr& requirement : requirements) {
        if (requirementSubscriptions.contains(requirement.get()))
            throw Platform::Runtime::ArgumentException(
                "An item with the same key has already been added. The requirement is listed twice.");
        // The current value arrives inside Subscribe; the entry is made first
        // so that a duplicate is seen whatever the order.
        requirementSubscriptions[requirement.get()] = Platform::Reactive::Disposable::Empty();
        requirementSubscriptions[requirement.get()] =
            requirement->IsFulfilled()->Subscribe([this](bool) { UpdateIsAvailable(); });
    }
    // With an empty list no callback has run, and this call alone makes the option available.
    UpdateIsAvailable();
}

void PurchaseOption::Dispose() {
    for (auto& [requirement, subscription] : requirementSubscriptions) subscription->Dispose();
}

bool PurchaseOption::AreRequirementsFulfilled() const {
    return std::all_of(requirements.begin(), requirements.end(), [](const PurchaseOptionRequirementPtr& requirement) {
        return requirement->IsFulfilled()->Value();
    });
}

void PurchaseOption::UpdateIsAvailable() {
    isAvailable->SetValue(AreRequirementsFulfilled());
}

void PurchaseOption::UseRequirements() {
    for (const PurchaseOptionRequirementPtr& requirement : requirements) requirement->OnPurchaseOptionUsed();
}

}  // namespace Halvex::Shop
