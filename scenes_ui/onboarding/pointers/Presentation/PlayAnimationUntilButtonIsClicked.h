#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/animation/LegacyAnimation.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/Disposable.h"

namespace Halvex::Onboarding::Presentation {

// Plays an attention animation on a button on every enable until the player
// clicks the button once; the click is remembered in the engine's
// preferences under preferencesKey (int 1), across restarts.
class PlayAnimationUntilButtonIsClicked : public Platform::Engine::Component {
public:
    // --- Editor-set fields ---
    Platform::Engine::Handle<Platform::Engine::Button> button;
    Platform::Engine::Handle<Platform::Engine::LegacyAnimation> animation;
    std::string preferencesKey;

    // Editor reset: the first button and animation on the object or its
    // children, inactive ones included (a prefab is often edited inactive).
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Platform::Reactive::DisposablePtr clickSubscription;
};

}  // namespace Halvex::Onboarding::Presentation
