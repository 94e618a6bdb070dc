#pragma once

#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "core/time/ITimeProvider.h"
#include "inventory/shop/presenters/PurchaseOptionRequirementsPresenter.h"
#include "inventory/shop/requirements/DailyPurchaseOptionRequirement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/reactive/CompositeDisposable.h"
#include "scenes_ui/ui/TimeSpanView.h"

namespace Halvex::Shop::Presentation {

// Shows "available" while the daily requirement is fulfilled, otherwise the
// unavailable object and a countdown to the next local midnight, taken from
// the clock service when the flag changes (the view ticks it down itself).
class DailyPurchaseOptionRequirementPresenter final
    : public PurchaseOptionRequirementsPresenter<DailyPurchaseOptionRequirement> {
public:
    void SetUp(std::shared_ptr<DailyPurchaseOptionRequirement> requirement) override;

    // Editor-set; the two marked optional may stay empty.
    Platform::Engine::Handle<Platform::Engine::GameObject> isAvailableText;
    Platform::Engine::Handle<UI::TimeSpanView> timeUntilAvailableText;           // optional
    Platform::Engine::Handle<Platform::Engine::GameObject> isUnavailableObject;  // optional
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<TimeProviders::ITimeProvider>> timeProvider;

protected:
    void OnDestroy() override { disposables.Dispose(); }

private:
    void OnIsFulfilledChanged(bool isFulfilled);

    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Shop::Presentation
