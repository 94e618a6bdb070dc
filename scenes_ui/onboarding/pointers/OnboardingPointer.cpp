/*
 * Refills a pointer in one call, which lets the controller reuse pooled pointers without content
 * from an earlier use showing through.
 */
#include "scenes_ui/onboarding/pointers/OnboardingPointer.h"

#include <utility>

#include "platform/text/CompositeFormat.h"

namespace Halvex::Onboarding {

void OnboardingPointer::Set(OnboardingPointerAnchorPtr newSceneAnchor, float newAngleFromAnchor,
                            Platform::Engine::Vector2 distanceFromAnchor, std::string_view newText,
                            bool newBlockOtherInput, std::span<const std::string> textArguments) {
    // Formatted first: a format error leaves the pointer as it was.
    if (textArguments.empty()) {
        // Copies the characters, so the caller's view need not outlive the call.
        text.assign(newText);
    } else {
        // For example, "Tap {0}" with the single argument "Play" becomes "Tap Play".
        text = Platform::Text::Format(newText, textArguments);
    }
    sceneAnchor = std::move(newSceneAnchor);
    angleFromAnchor = newAngleFromAnchor;
    offsetFromAnchor = distanceFromAnchor;
    blockOtherInput = newBlockOtherInput;
}

}  // namespace Halvex::Onboarding
