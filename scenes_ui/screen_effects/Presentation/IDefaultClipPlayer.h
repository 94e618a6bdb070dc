#pragma once

#include "core/utilities/IClipPlayer.h"

namespace Halvex::ScreenEffects::Presentation {

// A legacy clip player that can also start its default clip from the
// beginning; the clip's length comes from DefaultClipState. The engine's
// clip-player component is to implement it.
class IDefaultClipPlayer : public virtual IClipPlayer {
public:
    virtual void PlayDefaultClip() = 0;
};

}  // namespace Halvex::ScreenEffects::Presentation
