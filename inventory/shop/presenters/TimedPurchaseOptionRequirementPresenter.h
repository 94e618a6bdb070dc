#pragma once

#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "core/time/ITimeProvider.h"
#include "inventory/shop/presenters/PurchaseOptionRequirementsPresenter.h"
#include "inventory/shop/requirements/TimedPurchaseOptionRequirement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/reactive/CompositeDisposable.h"
#include "scenes_ui/ui/TimeSpanView.h"

namespace Halvex::Shop::Presentation {

// Shows "available" while the timed requirement is fulfilled, otherwise a
// countdown to its next available time, taken from the clock service when
// the flag changes (the view ticks it down itself).
class TimedPurchaseOptionRequirementPresenter final
    : public PurchaseOptionRequirementsPresenter<TimedPurchaseOptionRequirement> {
public:
    void SetUp(std::shared_ptr<TimedPurchaseOptionRequirement> requirement) override;

    // Editor-set.
    Platform::Engine::Handle<Platform::Engine::GameObject> isAvailableText;  // optional
    Platform::Engine::Handle<UI::TimeSpanView> timeUntilAvailableText;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<TimeProviders::ITimeProvider>> timeProvider;

protected:
    void OnDestroy() override { disposables.Dispose(); }

private:
    void OnIsFulfilledChanged(bool isFulfilled);

    std::shared_ptr<TimedPurchaseOptionRequirement> requirement;
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Shop::Presentation
