#pragma once

#include <memory>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/CompositeDisposable.h"
#include "services/ad_placements/ITimedAdPlacementManager.h"

namespace Halvex::Cragwight::AdPlacements::Presentation {

// A button shown only while the timed-ad manager offers a placement of kind
// T; a click watches it (the placement grants its reward). Subclasses bind
// the offer's own view in UpdateView, with subscriptions that end when the
// offer does. The presenter sits above the button: hiding the button must
// not disable the presenter that shows it again.
template <class T>
class TimedAdPlacementButton
    : public ReactiveAssets::ReactiveAssetReferenceComponent<TimedAdPlacements::ITimedAdPlacementManager> {
public:
    Platform::Engine::Handle<Platform::Engine::Button> button;

protected:
    virtual void UpdateView(const std::shared_ptr<T>& placement,
                            Platform::Reactive::CompositeDisposable& subscriptions) {
        (void)placement;
        (void)subscriptions;
    }

    void OnModelChanged(const std::shared_ptr<TimedAdPlacements::ITimedAdPlacementManager>& manager) override {
        this->ModelSubscriptions().Add(manager->ActiveTimedAd()->Subscribe(
            [this](const std::shared_ptr<TimedAdPlacements::ITimedAdPlacement>& offered) { Show(offered); }));
    }

    void OnModelChangedToNull() override { timedAdSubscriptions.Clear(); }
    void OnDestroy() override { timedAdSubscriptions.Dispose(); }

private:
    void Show(const std::shared_ptr<TimedAdPlacements::ITimedAdPlacement>& offered) {
        timedAdSubscriptions.Clear();
        std::shared_ptr<T> placement = std::dynamic_pointer_cast<T>(offered);
        auto* live = button.Get();
        if (live != nullptr) live->GetGameObject().SetActive(placement != nullptr);
        if (!placement) return;
        if (live != nullptr) {
            std::weak_ptr<T> weak = placement;
            timedAdSubscriptions.Add(live->OnClickAsObservable()->Subscribe([weak] {
                // The placement grants the reward; nothing waits for it here.
                if (auto owner = weak.lock()) owner->Watch().Forget();
            }));
        }
        UpdateView(placement, timedAdSubscriptions);
    }

    Platform::Reactive::CompositeDisposable timedAdSubscriptions;
};

}  // namespace Halvex::Cragwight::AdPlacements::Presentation
