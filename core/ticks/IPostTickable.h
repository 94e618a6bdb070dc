#pragma once

#include "platform/runtime/Object.h"

namespace Halvex::Ticks {

// A member of a composite that also wants a call in the same frame after
// every member's Tick. Only ITickable objects can be members, so an
// implementer is an ITickable too.
class IPostTickable : public virtual Platform::Runtime::Object {
public:
    virtual void PostTick(float deltaTimeInSeconds) = 0;
};

}  // namespace Halvex::Ticks
