#pragma once

#include "platform/runtime/Object.h"

namespace Halvex {

// The playing state of one clip in a legacy clip player.
class IAnimationState {
public:
    virtual ~IAnimationState() = default;
    // The playback position in seconds.
    virtual float Time() const = 0;
    virtual void SetTime(float seconds) = 0;
    // The clip's length in seconds.
    virtual float Length() const = 0;
};

// A legacy clip player seen through the state of its default clip. The scene
// utilities now use Platform::Engine::LegacyAnimation itself; this interface
// remains only while the screen-effect player still derives from it.
class IClipPlayer : public virtual Platform::Runtime::Object {
public:
    // Null when the player has no default clip.
    virtual IAnimationState* DefaultClipState() = 0;
};

}  // namespace Halvex
