#pragma once

#include <string>
#include <string_view>

#include "core/utilities/IAnimationClip.h"
#include "platform/runtime/Object.h"

namespace Halvex::Animations {

// A clip of the engine's legacy animation component: a posable clip that the
// component plays by name.
class ILegacyAnimationClip : public IAnimationClip {
public:
    virtual const std::string& Name() const = 0;
};

// What the legacy-clip animation needs of the engine's legacy animation
// component (a component of the object it poses): playing one of its clips
// by name from the start.
class ILegacyAnimation : public virtual Platform::Runtime::Object {
public:
    virtual void Play(std::string_view clipName) = 0;
};

}  // namespace Halvex::Animations
