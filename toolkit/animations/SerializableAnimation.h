#pragma once

#include <functional>

#include "platform/engine/Routine.h"
#include "platform/runtime/Object.h"

namespace Halvex::Animations {

// An editor-configured animation that a component embeds as a field, the
// kind chosen per field; the show and hide handler plays them as objects
// appear and disappear. Each animation keeps at most one running tween of
// its own.
class SerializableAnimation : public virtual Platform::Runtime::Object {
public:
    // A routine, stepped on the frame loop by the component that starts it,
    // that animates to the end state and calls onComplete (may be empty) as
    // its last step.
    virtual Platform::Engine::Routine Play(std::function<void()> onComplete) = 0;
    // Kills the running tween and sets the end state at once.
    virtual void Skip() = 0;
    // Kills the running tween.
    virtual void Reset() = 0;
};

}  // namespace Halvex::Animations
