/*
 * Keeps the active pointers in an observable dictionary and recycles removed ones through a pool,
 * so a new object is made only when the pool is empty.
 */
#include "scenes_ui/onboarding/pointers/OnboardingPointerController.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::Onboarding {

void OnboardingPointerController::AddPointer(const OnboardingPointerAnchorPtr& sceneAnchor, float angleFromAnchor,
                                             Platform::Engine::Vector2 distanceFromAnchor, std::string_view text,
                                             OtherInput otherInput, std::span<const std::string> textArguments) {
    if (!sceneAnchor) throw Platform::Runtime::ArgumentNullException("sceneAnchor");
    OnboardingPointerPtr pointer;
    if (pointerPool.empty()) {
        pointer = std::make_shared<OnboardingPointer>();
    } else {
        pointer = std::move(pointerPool.back());
        pointerPool.pop_back();
    }
    pointer->Set(sceneAnchor, angleFromAnchor, distanceFromAnchor, text, otherInput == OtherInput::Blocked,
                 textArguments);
    // Added only once filled: observers of the dictionary receive this pointer and read its
    // content.
    activePointers.Add(sceneAnchor, std::move(pointer));
}

void OnboardingPointerController::RemovePointer(const OnboardingPointerAnchorPtr& sceneAnchor) {
    // The lookup fails for an unknown anchor before anything changes. The local copy then keeps
    // the pointer alive when the dictionary drops its own reference.
    OnboardingPointerPtr pointer = activePointers[sceneAnchor];
    activePointers.Remove(sceneAnchor);
    pointerPool.push_back(std::move(pointer));
}

}  // namespace Halvex::Onboarding
