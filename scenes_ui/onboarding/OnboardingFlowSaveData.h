#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/serialization/PackedMembers.h"

namespace Halvex::Onboarding {

// The saved progress of one flow, a packed record. The save controller
// leaves `Id` unset: the dictionary key names the flow.
struct OnboardingFlowSaveData {
    std::optional<std::string> Id;
    bool IsCompleted = false;
    std::int32_t CurrentStepIndex = 0;

    static constexpr auto PackedMembers() {
        return Platform::Serialization::Members(&OnboardingFlowSaveData::Id, &OnboardingFlowSaveData::IsCompleted,
                                                &OnboardingFlowSaveData::CurrentStepIndex);
    }
};

// The save of all flows, by flow id; the game's save record holds it.
using OnboardingFlowSaveDataDictionary = std::map<std::string, std::shared_ptr<OnboardingFlowSaveData>>;

}  // namespace Halvex::Onboarding
