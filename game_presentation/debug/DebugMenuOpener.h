#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ui/KeyCode.h"

namespace Halvex::Cragwight::DebugControls {

// Opens the debug menu scene with a key (F1 by default) and closes it with
// the same key; it sits in a scene that stays loaded for the whole run.
class DebugMenuOpener final : public Platform::Engine::Component {
public:
    std::string sceneName = "s_DebugMenu";
    Platform::Engine::KeyCode key = Platform::Engine::KeyCode::F1;

    // Loads the menu unless it is loaded or on its way.
    static void Open(Platform::Engine::Engine& engine, const std::string& sceneName);
    static void Toggle(Platform::Engine::Engine& engine, const std::string& sceneName);

protected:
    void Update() override;
};

}  // namespace Halvex::Cragwight::DebugControls
