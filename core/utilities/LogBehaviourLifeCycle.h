#pragma once

#include "platform/engine/Component.h"

namespace Halvex::Utilities {

// Writes an information line to the engine's log at each lifecycle step of
// its object, "<object name> <step>", with itself as the context: a
// debugging aid placed on objects in the editor.
class LogBehaviourLifeCycle : public Platform::Engine::Component {
protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* step);
};

}  // namespace Halvex::Utilities
