/*
 * Runs a loading bar on its own clock and switches error panels on retries. Progress from the
 * runner starts the bar once it is above 0 and later only alters its speed, so the bar's value is
 * never the runner's progress. OnProgress leaves the latest figure in lastBootstrapProgress, which
 * BarAnimation reads each frame.
 */
#include "scenes_ui/ui/loading/BootstrapPresenter.h"

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::UI::Bootstrapping {

void BootstrapPresenter::Start() {
    if (!bootstrapper) throw Platform::Runtime::NullReferenceException("BootstrapPresenter needs its bootstrapper");
    // The panels are hidden before the retry handler is added, so this cannot undo a panel that
    // OnRetry has shown.
    if (genericErrorContainer) genericErrorContainer->SetActive(false);
    if (networkErrorContainer) networkErrorContainer->SetActive(false);
    // The progress is delivered at once, so a runner already under way
    // starts the bar here.
    subscriptions.Add(bootstrapper->Progress()->Subscribe([this](float progress) { OnProgress(progress); }));
    retryRegistration = bootstrapper->OnRetry().Add([this] { OnRetry(); });
    loadingSpeedFactor = 1;
}

void BootstrapPresenter::OnDestroy() {
    subscriptions.Dispose();
    if (retryRegistration) retryRegistration->Dispose();
    retryRegistration = nullptr;
}

void BootstrapPresenter::OnProgress(float progress) {
    if (progress > 0 && !hasBarLoaded) StartRoutine(BarAnimation());
    lastBootstrapProgress = progress;
}

Platform::Engine::Routine BootstrapPresenter::BarAnimation() {
    // Set when the animation begins, not when the bar is full, so that later progress does not
    // start a second routine.
    hasBarLoaded = true;
    barValue = std::make_shared<Platform::Reactive::ReactiveProperty<float>>(0.0f);
    if (fillBar) subscriptions.Add(fillBar->Model()->Set(barValue));
    while (barValue->Value() < 1) {
        if (barValue->Value() > 0.5f) {
            if (lastBootstrapProgress > 0.5f)
                loadingSpeedFactor = 2;
            else if (lastBootstrapProgress < 0.5f)
                loadingSpeedFactor = 0.5f;
            else
                loadingSpeedFactor = 1;
        }
        // At factor 1 the first half takes 1.5 seconds. The second half then takes 0.75 seconds at
        // factor 2, or 3 seconds at 0.5.
        barValue->SetValue(barValue->Value() +
                           GetEngine().Time().DeltaTime() * loadingSpeedFactor / DEFAULT_LOADING_TIME);
        co_yield nullptr;
    }
}

void BootstrapPresenter::OnRetry() {
    if (initalLoadingTextContainer) initalLoadingTextContainer->SetActive(false);
    const std::int32_t retries = bootstrapper->RetryCount()->Value();
    // The two tests are complementary: a count of 0 or 1 shows the generic panel, 2 or more the
    // network one, never both.
    if (genericErrorContainer) genericErrorContainer->SetActive(retries < 2);
    if (networkErrorContainer) networkErrorContainer->SetActive(retries > 1);
}

}  // namespace Halvex::UI::Bootstrapping
