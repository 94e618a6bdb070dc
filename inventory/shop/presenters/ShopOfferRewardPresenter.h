#pragma once

#include <memory>

#include "inventory/shop/rewards/IPurchaseReward.h"
#include "platform/engine/Component.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::Shop::Presentation {

// Any reward presenter, for the component that shows a whole offer: it sets
// the presenter up when the reward is of its kind.
class IShopOfferRewardView : public virtual Platform::Runtime::Object {
public:
    virtual bool TrySetUp(const std::shared_ptr<IReadOnlyPurchaseReward>& reward) = 0;
};

template <class TReward>
class ShopOfferRewardPresenter : public Platform::Engine::Component, public IShopOfferRewardView {
public:
    virtual void SetUp(std::shared_ptr<TReward> reward) = 0;

    bool TrySetUp(const std::shared_ptr<IReadOnlyPurchaseReward>& reward) override {
        auto ofKind = std::dynamic_pointer_cast<TReward>(reward);
        if (!ofKind) return false;
        SetUp(std::move(ofKind));
        return true;
    }

protected:
    // Where granted icons start: this component's world position.
    Platform::Engine::Vector3 WorldPosition() const {
        auto* transform = GetComponent<Platform::Engine::Transform>();
        return transform ? transform->Position() : Platform::Engine::Vector3{};
    }
};

}  // namespace Halvex::Shop::Presentation
