#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "core/signals/ISignalBus.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/reactive/CompositeDisposable.h"
#include "scenes_ui/onboarding/OnboardingFlowControllerDictionary.h"

namespace Halvex::Onboarding {

// Switches a set of objects by signals sent through the signal bus, and on
// for good once a flow completes. Nothing in the system sends the signals:
// game code or commands fire them.
class EnableObjectOnOnboardingSignal : public Platform::Engine::Component {
public:
    // Fired through ISignalBus::Fire to switch the objects of every component
    // whose signalKey equals Key.
    struct ObjectActivationSignal {
        ObjectActivationSignal(std::string key, bool isActive) : Key(std::move(key)), IsActive(isActive) {}
        std::string Key;
        bool IsActive = false;
    };

    // --- Editor-set fields ---
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<OnboardingFlowControllerDictionary>>
        onboardingFlowControllers;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Signals::ISignalBus>> signalBus;
    std::string signalKey;
    // The objects' state on every enable, before any signal.
    bool isActiveByDefault = false;
    // Empty: no flow switches the objects on.
    std::string enableWhenFlowIsCompletedKey;
    std::vector<Platform::Engine::Handle<Platform::Engine::GameObject>> objectsToEnable;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetObjectsActive(bool value);

    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Onboarding
