#pragma once

#include "platform/runtime/Object.h"

namespace Platform::Engine {
class GameObject;
}

namespace Halvex {

// What the scene utilities need of an engine animation clip: its length, and
// posing an object as the clip has it at a time. The engine has no clip
// type yet; its clip implements this interface when it comes.
class IAnimationClip : public virtual Platform::Runtime::Object {
public:
    // In seconds.
    virtual float Length() const = 0;
    // Poses `target` (and its children) as the clip has them at `time`
    // seconds.
    virtual void SampleAnimation(Platform::Engine::GameObject& target, float time) = 0;
};

}  // namespace Halvex
