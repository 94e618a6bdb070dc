/*
 * Lets authored commands add and remove onboarding pointers through a shared controller asset.
 * Both commands resolve the controller when run, not when read, so the asset can be filled after
 * loading. The work is synchronous: the returned task is already completed, or already failed with
 * the exception that was thrown.
 */
#include "scenes_ui/onboarding/pointers/AddOnboardingPointer.h"

#include <exception>

#include "core/reactive_assets/AuthoredValue.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Onboarding {

namespace {

// Returns a reference for direct use, while the caller's held shares ownership and keeps the
// controller alive for as long as held is in scope, even if the asset is given another one
// meanwhile.
OnboardingPointerController& ControllerOf(
    const std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<OnboardingPointerController>>& asset,
    std::shared_ptr<OnboardingPointerController>& held) {
    if (!asset) throw Platform::Runtime::NullReferenceException("The command's controller is not set");
    held = asset->Value();
    if (!held) throw Platform::Runtime::NullReferenceException("The onboarding pointer controller asset is empty");
    return *held;
}

}  // namespace

Platform::Tasks::Task<void> AddOnboardingPointer::Run() {
    try {
        std::shared_ptr<OnboardingPointerController> held;
        ControllerOf(controller, held)
            .AddPointer(anchor, angle, distanceFromAnchor, text,
                        blockOtherInput ? OtherInput::Blocked : OtherInput::Passes, {});
    } catch (...) {
        // Errors travel in the task, so a caller sees them where it handles the task's result
        // rather than as a throw out of Run.
        return Platform::Tasks::Task<void>::FromException(std::current_exception());
    }
    return Platform::Tasks::CompletedTask();
}

void AddOnboardingPointer::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("controller", controller);
    reader.Read("anchor", anchor);
    reader.Read("angle", angle);
    ReactiveAssets::ReadAuthoredValue(reader, "distanceFromAnchor", distanceFromAnchor);
    reader.Read("text", text);
    reader.Read("blockOtherInput", blockOtherInput);
}

Platform::Tasks::Task<void> RemoveOnboardingPointer::Run() {
    try {
        std::shared_ptr<OnboardingPointerController> held;
        OnboardingPointerController& pointers = ControllerOf(controller, held);
        // RemovePointer treats an anchor without a pointer as an error, so the lookup comes first;
        // a null anchor or a repeated removal completes with nothing done.
        if (anchor && pointers.ActivePointers().ContainsKey(anchor)) pointers.RemovePointer(anchor);
    } catch (...) {
        return Platform::Tasks::Task<void>::FromException(std::current_exception());
    }
    return Platform::Tasks::CompletedTask();
}

void RemoveOnboardingPointer::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("controller", controller);
    reader.Read("anchor", anchor);
}

}  // namespace Halvex::Onboarding
