#pragma once

#include "platform/runtime/Object.h"

namespace Halvex::Onboarding::Presentation {

// What the attention animation needs of the engine's legacy clip-animation
// component: play its default clip, and stop. The engine's component
// implements it.
class ILegacyAnimationPlayer : public virtual Platform::Runtime::Object {
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

}  // namespace Halvex::Onboarding::Presentation
