#pragma once

#include "platform/engine/Component.h"

namespace Halvex::Bootstrapping {

// Sits in the first scene of the build: when it starts it loads the start-up
// scene "s_Bootstrap" in single mode, replacing every loaded scene (itself
// included). A full restart loads the first scene again, so the same road
// runs anew.
class LoadBootstrapScene : public Platform::Engine::Component {
public:
    static constexpr const char* BootstrapSceneName = "s_Bootstrap";

protected:
    void Start() override;
};

}  // namespace Halvex::Bootstrapping
