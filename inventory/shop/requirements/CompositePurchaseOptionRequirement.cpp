/*
 * Combines child requirements into one flag. Each child's change triggers Update, which reads all
 * children again, and a use is passed on to each child.
 */
#include "inventory/shop/requirements/CompositePurchaseOptionRequirement.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Shop {

CompositePurchaseOptionRequirement::CompositePurchaseOptionRequirement(
    std::vector<PurchaseOptionRequirementPtr> requirements)
    : requirements(std::move(requirements)) {
    // All pointers are checked before the first subscription, because the first delivery already
    // makes Update read every child.
    for (const PurchaseOptionRequirementPtr& requirement : this->requirements)
        if (!requirement) throw Platform::Runtime::ArgumentNullException("requirements");
    // Each child delivers its current value inside Subscribe; recomputing
    // from all children's latest values then gives the combination.
    for (const PurchaseOptionRequirementPtr& requirement : this->requirements)
        childSubscriptions.Add(requirement->IsFulfilled()->Subscribe([this](bool) { Update(); }));
    // Without children no subscription calls Update; all_of over an empty list is true, so this
    // call opens the flag.
    Update();
}

CompositePurchaseOptionRequirement::~CompositePurchaseOptionRequirement() {
    // The callbacks capture this, and children are shared and may outlive the composite.
    childSubscriptions.Dispose();
}

void CompositePurchaseOptionRequirement::Update() {
    isFulfilled->SetValue(std::all_of(
        requirements.begin(), requirements.end(),
        [](const PurchaseOptionRequirementPtr& requirement) { return requirement->IsFulfilled()->Value(); }));
}

void CompositePurchaseOptionRequirement::OnPurchaseOptionUsed() {
    for (const PurchaseOptionRequirementPtr& requirement : requirements) requirement->OnPurchaseOptionUsed();
}

}  // namespace Halvex::Shop
