#pragma once

#include <memory>

#include "core/bootstrapping/BootstrapRunner.h"
#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/ReactiveProperty.h"

// The loading presenter:
// - Loading presenter (`halvex_scenes_ui_loading`,
//   `Halvex::UI::Bootstrapping::BootstrapPresenter`): drives any float presenter
//   (`fillBar` is a `ReactiveAssetReferenceComponent<float>`) by making its
//   model follow a property of its own; the bar routine reads the scaled frame
//   time. Not to be confused with `toolkit/startup`'s
//   `BootstrapLoadingBarPresenter`, which shows the runner's progress as it is.

namespace Halvex::UI::Bootstrapping {

// The loading screen during start-up: a bar that fills over a nominal three
// seconds, its second half sped up or slowed down by the runner's progress,
// and the error panels that follow the runner's retries (the generic one for
// the first two failures, the network one for every later one).
class BootstrapPresenter final : public Platform::Engine::Component {
public:
    static constexpr float DEFAULT_LOADING_TIME = 3;

    // --- Editor-set fields ---
    // The bar: any float presenter (a fill bar) whose model this presenter
    // gives a value of its own.
    Platform::Engine::Handle<ReactiveAssets::ReactiveAssetReferenceComponent<float>> fillBar;
    Platform::Engine::Handle<Platform::Engine::GameObject> genericErrorContainer;
    Platform::Engine::Handle<Platform::Engine::GameObject> networkErrorContainer;
    // Optional.
    Platform::Engine::Handle<Platform::Engine::GameObject> initalLoadingTextContainer;
    std::shared_ptr<Halvex::Bootstrapping::BootstrapRunner> bootstrapper;

    bool HasBarLoaded() const { return hasBarLoaded; }
    float LoadingSpeedFactor() const { return loadingSpeedFactor; }
    // The bar's value, null before the bar animation starts.
    const std::shared_ptr<Platform::Reactive::ReactiveProperty<float>>& BarValue() const { return barValue; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnProgress(float progress);
    void OnRetry();
    Platform::Engine::Routine BarAnimation();

    Platform::Reactive::CompositeDisposable subscriptions;
    Platform::Reactive::DisposablePtr retryRegistration;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<float>> barValue;
    bool hasBarLoaded = false;
    float loadingSpeedFactor = 1;
    float lastBootstrapProgress = 0;
};

}  // namespace Halvex::UI::Bootstrapping
