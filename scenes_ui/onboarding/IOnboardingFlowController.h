#pragma once

#include <string>

#include "platform/reactive/IObservable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "platform/runtime/Object.h"

namespace Halvex::Onboarding {

// One onboarding flow as scene components and listeners see it.
class IOnboardingFlowController : public virtual Platform::Runtime::Object {
public:
    ~IOnboardingFlowController() override = default;

    // The flow's key in the save dictionary and the flow dictionary.
    virtual const std::string& Id() const = 0;
    // The index of the step to run next; stays at a step that did not finish.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<int> CurrentStepIndex() const = 0;
    // Never returns to false within a run.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsCompleted() const = 0;
    // Fires when the flow begins running its steps (not for a flow that was
    // already complete or completed itself).
    virtual Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnStarted() const = 0;
};

}  // namespace Halvex::Onboarding
