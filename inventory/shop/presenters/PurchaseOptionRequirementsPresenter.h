#pragma once

#include <memory>

#include "inventory/shop/requirements/IReadOnlyPurchaseOptionRequirement.h"
#include "platform/engine/Component.h"

namespace Halvex::Shop::Presentation {

// Any requirement presenter, for the component that shows a whole offer:
// it sets the presenter up when the requirement is of its kind.
class IPurchaseOptionRequirementView : public virtual Platform::Runtime::Object {
public:
    virtual bool TrySetUp(const std::shared_ptr<IReadOnlyPurchaseOptionRequirement>& requirement) = 0;
};

template <class TRequirement>
class PurchaseOptionRequirementsPresenter : public Platform::Engine::Component, public IPurchaseOptionRequirementView {
public:
    virtual void SetUp(std::shared_ptr<TRequirement> requirement) = 0;

    bool TrySetUp(const std::shared_ptr<IReadOnlyPurchaseOptionRequirement>& requirement) override {
        auto ofKind = std::dynamic_pointer_cast<TRequirement>(requirement);
        if (!ofKind) return false;
        SetUp(std::move(ofKind));
        return true;
    }
};

}  // namespace Halvex::Shop::Presentation
