#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Transform.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::Onboarding {

// The observable scene object a pointer points at. Pointers are keyed by this
// object's identity, not by the transform it holds.
using OnboardingPointerAnchor =
    Platform::Reactive::IReadOnlyReactiveProperty<Platform::Engine::Handle<Platform::Engine::Transform>>;
using OnboardingPointerAnchorPtr = std::shared_ptr<OnboardingPointerAnchor>;

// An arrow with an optional text next to its anchor. Pooled by the
// controller: every Set replaces the whole content.
class OnboardingPointer final : public Platform::Runtime::Object {
public:
    const OnboardingPointerAnchorPtr& SceneAnchor() const { return sceneAnchor; }
    // Degrees, counter-clockwise from the anchor's right.
    float AngleFromAnchor() const { return angleFromAnchor; }
    // In the local units of the view's parent.
    Platform::Engine::Vector2 OffsetFromAnchor() const { return offsetFromAnchor; }
    const std::string& Text() const { return text; }
    bool BlockOtherInput() const { return blockOtherInput; }

    // With at least one argument the text is a composite format ("{0}"...);
    // without, it is taken as it is, braces included.
    void Set(OnboardingPointerAnchorPtr sceneAnchor, float angleFromAnchor,
             Platform::Engine::Vector2 distanceFromAnchor, std::string_view text, bool blockOtherInput,
             std::span<const std::string> textArguments);

private:
    OnboardingPointerAnchorPtr sceneAnchor;
    float angleFromAnchor = 0;
    Platform::Engine::Vector2 offsetFromAnchor{};
    std::string text;
    bool blockOtherInput = false;
};

}  // namespace Halvex::Onboarding
