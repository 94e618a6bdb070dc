#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"
#include "scenes_ui/onboarding/IOnboardingFlowController.h"

namespace Halvex::Onboarding {

// The flows by id, read-only once built: what the flow dictionary asset
// holds and scene components look flows up in.
class OnboardingFlowControllerDictionary final : public Platform::Runtime::Object {
public:
    using Map = std::unordered_map<std::string, std::shared_ptr<IOnboardingFlowController>>;

    OnboardingFlowControllerDictionary() = default;
    explicit OnboardingFlowControllerDictionary(Map flows) : flows(std::move(flows)) {}

    // Fails with a key-not-found error naming the id.
    const std::shared_ptr<IOnboardingFlowController>& operator[](const std::string& id) const {
        auto found = flows.find(id);
        if (found == flows.end())
            throw Platform::Runtime::KeyNotFoundException("No onboarding flow with the id '" + id + "'");
        return found->second;
    }
    bool ContainsKey(const std::string& id) const { return flows.contains(id); }
    int Count() const { return static_cast<int>(flows.size()); }
    const Map& Entries() const { return flows; }

private:
    Map flows;
};

}  // namespace Halvex::Onboarding
