#pragma once

#include <memory>
#include <string>

#include "inventory/shop/offers/ShopOfferController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/tasks/Task.h"

namespace Halvex::Shop::Presentation {

// Any option presenter, for the component that shows a whole offer: it sets
// the presenter up when the option is of its kind.
class IShopOfferPurchaseOptionView : public virtual Platform::Runtime::Object {
public:
    virtual bool TrySetUp(const std::shared_ptr<ShopOfferController>& shopOffer,
                          const std::shared_ptr<IReadOnlyPurchaseOption>& purchaseOption) = 0;
};

// A button that pays for its offer with one option when tapped. Taps are
// dropped while a purchase started by this button runs (an ad showing, an
// insufficient-amount pop-up waiting); other buttons of the offer are not
// blocked. The button is usable again however the purchase ends, also when
// it fails with an error.
template <class TOption>
class ShopOfferPurchaseOptionPresenter : public Platform::Engine::Component, public IShopOfferPurchaseOptionView {
public:
    // Stores both, follows the option's two flags (their current values at
    // once) and then tells OnPurchaseOptionChanged.
    void SetUp(std::shared_ptr<ShopOfferController> offer, std::shared_ptr<TOption> option) {
        shopOffer = std::move(offer);
        purchaseOption = std::move(option);
        purchaseOptionSubscriptions.Clear();
        purchaseOptionSubscriptions.Add(
            purchaseOption->CanBeFulfilled()->Subscribe([this](bool value) { OnCanBeFulfilledChanged(value); }));
        purchaseOptionSubscriptions.Add(
            purchaseOption->IsAvailable()->Subscribe([this](bool value) { OnIsAvailableChanged(value); }));
        OnPurchaseOptionChanged(purchaseOption);
    }

    bool TrySetUp(const std::shared_ptr<ShopOfferController>& offer,
                  const std::shared_ptr<IReadOnlyPurchaseOption>& option) override {
        auto ofKind = std::dynamic_pointer_cast<TOption>(option);
        if (!ofKind) return false;
        SetUp(offer, std::move(ofKind));
        return true;
    }

    bool IsProcessingPurchaseClicked() const { return clickState->isProcessingPurchaseClicked; }
    const std::shared_ptr<TOption>& PurchaseOption() const { return purchaseOption; }

    // Editor-set.
    Platform::Engine::Handle<Platform::Engine::Button> Button;

protected:
    void OnEnable() override {
        enabledDisposables.Clear();
        if (!Button) return;
        enabledDisposables.Add(Button->onClick.Add([this] {
            if (clickState->isProcessingPurchaseClicked || !shopOffer) return;
            OnClicked(clickState, shopOffer, purchaseOption,
                      Platform::Engine::Handle<ShopOfferPurchaseOptionPresenter>(this))
                .Forget();
        }));
    }
    void OnDisable() override { enabledDisposables.Clear(); }
    void OnDestroy() override {
        enabledDisposables.Dispose();
        purchaseOptionSubscriptions.Dispose();
    }

    virtual void OnPurchaseOptionChanged(const std::shared_ptr<TOption>& option) = 0;
    virtual void OnCanBeFulfilledChanged(bool) {}
    virtual void OnIsAvailableChanged(bool) {}
    // (Spelled so.) The failure reason of a purchase started by this button.
    virtual void HandleUnsuccesfulPurchase(const std::string& failureReason) = 0;

    std::shared_ptr<ShopOfferController> shopOffer;
    std::shared_ptr<TOption> purchaseOption;
    Platform::Reactive::CompositeDisposable enabledDisposables;
    Platform::Reactive::CompositeDisposable purchaseOptionSubscriptions;

private:
    // Shared with a running purchase, which may outlive the component.
    struct ClickState {
        bool isProcessingPurchaseClicked = false;
    };

    static Platform::Tasks::Task<void> OnClicked(std::shared_ptr<ClickState> state,
                                                 std::shared_ptr<ShopOfferController> offer,
                                                 std::shared_ptr<TOption> option,
                                                 Platform::Engine::Handle<ShopOfferPurchaseOptionPresenter> self) {
        state->isProcessingPurchaseClicked = true;
        ShopOfferController::Result result(false, "");
        try {
            result = co_await offer->TryPurchase(option);
        } catch (...) {
            // Cleared on every path, or the button would ignore every
            // later tap; the error still reaches the log as unhandled.
            state->isProcessingPurchaseClicked = false;
            throw;
        }
        state->isProcessingPurchaseClicked = false;
        if (!result.IsSuccess && self) self->HandleUnsuccesfulPurchase(result.FailureReason);
    }

    std::shared_ptr<ClickState> clickState = std::make_shared<ClickState>();
};

}  // namespace Halvex::Shop::Presentation
