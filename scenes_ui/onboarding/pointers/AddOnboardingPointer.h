#pragma once

#include <memory>
#include <string>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/assets/FieldReader.h"
#include "platform/engine/ui/Transform.h"
#include "platform/engine/ui/Vector2.h"
#include "scenes_ui/onboarding/pointers/OnboardingPointerController.h"
#include "toolkit/commands/ScriptableCommand.h"

namespace Halvex::Onboarding {

// Shows a pointer at the anchor asset's transform; done at once.
class AddOnboardingPointer final : public ScriptableCommands::ScriptableCommand {
public:
    // --- Editor-set fields ---
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<OnboardingPointerController>> controller;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Platform::Engine::Transform>> anchor;
    float angle = 0;
    Platform::Engine::Vector2 distanceFromAnchor{};
    std::string text;
    bool blockOtherInput = false;

    // A missing asset or controller, or a second pointer at the same anchor,
    // fails the returned task.
    Platform::Tasks::Task<void> Run() override;

    void Read(Platform::Assets::FieldReader& reader);
};

// Takes the anchor's pointer away when it has one; done at once.
class RemoveOnboardingPointer final : public ScriptableCommands::ScriptableCommand {
public:
    // --- Editor-set fields ---
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<OnboardingPointerController>> controller;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Platform::Engine::Transform>> anchor;

    Platform::Tasks::Task<void> Run() override;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Onboarding
