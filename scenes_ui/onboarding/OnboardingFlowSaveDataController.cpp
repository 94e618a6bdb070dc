/*
 * Subscribes to each flow's step index and completion and writes the values into the record found
 * under the flow's id. Writes go through the base's OnSaveDataChanged, and Dispose ends the
 * mirroring.
 */
#include "scenes_ui/onboarding/OnboardingFlowSaveDataController.h"

#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Onboarding {

OnboardingFlowSaveDataController::OnboardingFlowSaveDataController(
    std::shared_ptr<OnboardingFlowSaveDataDictionary> saveData,
    std::vector<std::shared_ptr<IOnboardingFlowController>> flows)
    : SaveDataController(std::move(saveData)), onboardingFlowControllers(std::move(flows)) {
    for (const auto& flow : onboardingFlowControllers) {
        if (!flow) throw Platform::Runtime::ArgumentNullException("flows");
    }
}

OnboardingFlowSaveData& OnboardingFlowSaveDataController::RecordOf(const std::string& flowId) {
    // Indexing inserts a null entry for an unknown id, so the one check below covers both a
    // missing and a null record.
    std::shared_ptr<OnboardingFlowSaveData>& record = SaveData()[flowId];
    if (!record) record = std::make_shared<OnboardingFlowSaveData>();
    return *record;
}

void OnboardingFlowSaveDataController::Initialize() {
    for (const auto& flow : onboardingFlowControllers) {
        const std::string& id = flow->Id();
        RecordOf(id);
        subscriptions.Add(flow->CurrentStepIndex()->Subscribe([this, id](int index) {
            OnSaveDataChanged(index, [this, &id](int value) { RecordOf(id).CurrentStepIndex = value; });
        }));
        subscriptions.Add(flow->IsCompleted()->Subscribe([this, id](bool completed) {
            OnSaveDataChanged(completed, [this, &id](bool value) { RecordOf(id).IsCompleted = value; });
        }));
    }
    // Set last, because subscribing has already delivered the flows' current values, and those
    // first copies should not each count as a change.
    SetIsInitialized(true);
}

void OnboardingFlowSaveDataController::Dispose() {
    SetIsInitialized(false);
    subscriptions.Clear();
}

}  // namespace Halvex::Onboarding
