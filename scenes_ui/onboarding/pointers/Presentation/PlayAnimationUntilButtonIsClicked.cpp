/*
 * Ties the animation and the click listener to the enabled period: both start in OnEnable, and
 * OnDisable ends both. A click stores the flag that the next OnEnable reads.
 */
#include "scenes_ui/onboarding/pointers/Presentation/PlayAnimationUntilButtonIsClicked.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/persistence/Application.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Onboarding::Presentation {

void PlayAnimationUntilButtonIsClicked::Reset() {
    button = GetComponentInChildren<Platform::Engine::Button>(Platform::Engine::IncludeInactive::Yes);
    animation = GetComponentInChildren<Platform::Engine::LegacyAnimation>(Platform::Engine::IncludeInactive::Yes);
}

void PlayAnimationUntilButtonIsClicked::OnEnable() {
    const int clicked = Platform::Engine::Application::Current().Preferences().GetInt(preferencesKey, 0);
    if (!button) throw Platform::Runtime::NullReferenceException("The attention animation has no button");
    clickSubscription = button->onClick.Add([this] { OnClick(); });
    // A key never written reads as 0, so the animation plays; only the value 1 suppresses it. The
    // button is required, the animation optional.
    if (clicked != 1 && animation) animation->Play();
}

void PlayAnimationUntilButtonIsClicked::OnDisable() {
    // Without this, every further enable would add another listener to the button.
    if (clickSubscription) clickSubscription->Dispose();
    clickSubscription.reset();
    if (animation) animation->Stop();
}

void PlayAnimationUntilButtonIsClicked::OnClick() {
    Platform::Engine::Application::Current().Preferences().SetInt(preferencesKey, 1);
    if (animation) animation->Stop();
}

}  // namespace Halvex::Onboarding::Presentation
