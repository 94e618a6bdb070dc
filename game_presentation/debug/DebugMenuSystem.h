#pragma once

#include "platform/engine/Component.h"

namespace Halvex::Cragwight::DebugControls {

// Debug buttons for the program itself.
class DebugMenuSystem final : public Platform::Engine::Component {
public:
    // Unloads the scene that holds this component, through the engine's
    // scenes directly (the debug menu is no screen of the catalogue).
    void DisableDebugMenu();
    void OpenMaxSdkDebugMenu();
    // Deletes every preference and everything in the persistent data
    // folder, signs the player out of the cloud account when asked, then
    // quits: the next launch is a first launch.
    enum class SignOut : bool { No, Yes };
    void ResetPlayer(SignOut signOut);
    void Quit();
};

}  // namespace Halvex::Cragwight::DebugControls
