#pragma once

#include <memory>
#include <utility>

#include "inventory/shop/requirements/IPurchaseOptionRequirement.h"
#include "platform/reactive/IReactiveProperty.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Shop {

// Fulfilled until the first use, never again afterwards. The flag starts as
// the negation of hasBeenBought at construction; later outside changes of
// hasBeenBought are not followed.
class OnlyOncePurchaseOptionRequirement final : public IPurchaseOptionRequirement {
public:
    // The flag is shared: the requirement writes true into it when used, so
    // its owner can store that the purchase was made.
    explicit OnlyOncePurchaseOptionRequirement(Platform::Reactive::ReactivePropertyPtr<bool> hasBeenBought)
        : hasBeenBought(std::move(hasBeenBought)) {
        if (!this->hasBeenBought) throw Platform::Runtime::ArgumentNullException("hasBeenBought");
        isFulfilled->SetValue(!this->hasBeenBought->Value());
    }
    explicit OnlyOncePurchaseOptionRequirement(bool hasBeenBought)
        : OnlyOncePurchaseOptionRequirement(
              std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(hasBeenBought)) {}

    void OnPurchaseOptionUsed() override {
        hasBeenBought->SetValue(true);
        isFulfilled->SetValue(false);
    }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsFulfilled() const override { return isFulfilled; }

    const Platform::Reactive::ReactivePropertyPtr<bool>& HasBeenBought() const { return hasBeenBought; }

private:
    Platform::Reactive::ReactivePropertyPtr<bool> hasBeenBought;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isFulfilled =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
};

}  // namespace Halvex::Shop
