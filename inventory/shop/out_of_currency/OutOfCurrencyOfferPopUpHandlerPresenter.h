#pragma once

#include <memory>
#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "inventory/shop/out_of_currency/IInsufficientAmountOfferPopUpHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/CompositeDisposable.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Inventory::Presentation {

// The out-of-currency offer pop-up: shows the chosen offer through its
// nested offer presenter and the missing amount, and closes the pop-up with
// AcquiredEnoughCurrency when the offer is bought, None when a close button
// is clicked. The handler is read once, when the pop-up is created; the
// pop-up scene is loaded anew for every shortfall.
class OutOfCurrencyOfferPopUpHandlerPresenter final : public Platform::Engine::Component {
public:
    // Editor-set.
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<IInsufficientAmountOfferPopUpHandler>>
        outOfCurrencyOfferPopUpHandler;
    Platform::Engine::Handle<ReactiveAssets::ReactiveAssetReferenceComponent<Shop::ShopOfferController>>
        shopOfferPresenter;
    Platform::Engine::Handle<UI::TextView> missingAmountText;
    std::vector<Platform::Engine::Handle<Platform::Engine::Button>> closeButtons;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { enabledSubscriptions.Clear(); }
    void OnDestroy() override { enabledSubscriptions.Dispose(); }

private:
    std::shared_ptr<IInsufficientAmountOfferPopUpHandler> handler;
    Platform::Reactive::CompositeDisposable enabledSubscriptions;
};

}  // namespace Halvex::Inventory::Presentation
