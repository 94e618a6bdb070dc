/*
 * Sets the objects to their default on each enable, then lets two subscriptions switch them. The
 * completion of the named flow can only switch them on, while a bus signal with the matching key
 * switches them either way. Both last until disable.
 */
#include "scenes_ui/onboarding/EnableObjectOnOnboardingSignal.h"

#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/onboarding/OnboardingFlowLookup.h"

namespace Halvex::Onboarding {

void EnableObjectOnOnboardingSignal::OnEnable() {
    // Comes before the subscriptions, so a flow that is already complete overrides the default
    // instead of being overwritten by it.
    SetObjectsActive(isActiveByDefault);

    if (!enableWhenFlowIsCompletedKey.empty()) {
        const auto flow = FindOnboardingFlow(onboardingFlowControllers, enableWhenFlowIsCompletedKey);
        disposables.Add(Platform::Reactive::Where(flow->IsCompleted(), [](bool isCompleted) {
                            return isCompleted;
                        })->Subscribe([this](bool) { SetObjectsActive(true); }));
    }

    if (!signalBus) throw Platform::Runtime::NullReferenceException("No signal bus asset is set");
    const std::shared_ptr<Signals::ISignalBus> bus = signalBus->Value();
    if (!bus) throw Platform::Runtime::NullReferenceException("The signal bus asset holds no bus");
    disposables.Add(
        Platform::Reactive::Where(bus->AsObservable<ObjectActivationSignal>(),
                                  [this](const ObjectActivationSignal& signal) { return signal.Key == signalKey; })
            ->Subscribe([this](const ObjectActivationSignal& signal) { SetObjectsActive(signal.IsActive); }));
}

void EnableObjectOnOnboardingSignal::OnDisable() {
    // Clear rather than Dispose, because the next enable adds to the same collection again.
    disposables.Clear();
}

void EnableObjectOnOnboardingSignal::SetObjectsActive(bool value) {
    for (const auto& object : objectsToEnable) {
        // A destroyed object has nothing left to switch.
        if (object) object->SetActive(value);
    }
}

}  // namespace Halvex::Onboarding
