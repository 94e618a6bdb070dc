#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "core/saving/SaveDataController.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/runtime/IDisposable.h"
#include "scenes_ui/onboarding/IOnboardingFlowController.h"
#include "scenes_ui/onboarding/OnboardingFlowSaveData.h"

namespace Halvex::Onboarding {

// Mirrors every flow's step index and completion into its record of the
// save dictionary. The flows are built from those records by the game.
class OnboardingFlowSaveDataController final : public Saving::SaveDataController<OnboardingFlowSaveDataDictionary>,
                                               public virtual IInitializable,
                                               public virtual Platform::Runtime::IDisposable {
public:
    OnboardingFlowSaveDataController(std::shared_ptr<OnboardingFlowSaveDataDictionary> saveData,
                                     std::vector<std::shared_ptr<IOnboardingFlowController>> flows);

    // Adds a record for every flow that has none, copies the flows' current
    // values in, then signals one change.
    void Initialize() override;
    void Dispose() override;

private:
    // The flow's record; a missing or null entry gets a new record. Looked up
    // on every change: reading a save into the dictionary replaces its records.
    OnboardingFlowSaveData& RecordOf(const std::string& flowId);

    Platform::Reactive::CompositeDisposable subscriptions;
    std::vector<std::shared_ptr<IOnboardingFlowController>> onboardingFlowControllers;
};

}  // namespace Halvex::Onboarding
