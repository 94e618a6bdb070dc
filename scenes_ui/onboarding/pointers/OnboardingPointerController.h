#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/IReadOnlyReactiveDictionary.h"
#include "platform/reactive/ReactiveDictionary.h"
#include "platform/runtime/Object.h"
#include "scenes_ui/onboarding/pointers/OnboardingPointer.h"

namespace Halvex::Onboarding {

using OnboardingPointerPtr = std::shared_ptr<OnboardingPointer>;
using ActiveOnboardingPointers =
    Platform::Reactive::IReadOnlyReactiveDictionary<OnboardingPointerAnchorPtr, OnboardingPointerPtr>;

// Whether a pointer blocks every input but its target's while shown.
enum class OtherInput : bool { Passes, Blocked };

// The pointers shown now, one per anchor, which editor-authored commands
// add and remove and the overlay presenter draws.
class OnboardingPointerController final : public Platform::Runtime::Object {
public:
    // Reports each add and each remove.
    ActiveOnboardingPointers& ActivePointers() { return activePointers; }

    // An anchor that already has a pointer is refused with the dictionary's
    // duplicate-key error; a null anchor with an argument error.
    void AddPointer(const OnboardingPointerAnchorPtr& sceneAnchor, float angleFromAnchor,
                    Platform::Engine::Vector2 distanceFromAnchor, std::string_view text, OtherInput otherInput,
                    std::span<const std::string> textArguments = {});
    // An anchor without a pointer is a key-not-found error.
    void RemovePointer(const OnboardingPointerAnchorPtr& sceneAnchor);

private:
    std::vector<OnboardingPointerPtr> pointerPool;
    Platform::Reactive::ReactiveDictionary<OnboardingPointerAnchorPtr, OnboardingPointerPtr> activePointers;
};

}  // namespace Halvex::Onboarding
