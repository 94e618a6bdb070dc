#pragma once

#include "platform/tweening/Ease.h"

namespace Halvex::Cragwight::Characters::Presentation {

// An authored tween of one value: from StartValue (or from where the value
// is, with FromCurrentValue) to EndValue in Duration seconds, eased, for
// Loops cycles (-1: forever) of LoopType.
struct IdleTweenSettings {
    float StartValue = 0;
    float EndValue = 0.08f;
    float Duration = 0.6f;
    Platform::Tweening::Ease Ease = Platform::Tweening::Ease::InOutSine;
    int Loops = -1;
    Platform::Tweening::LoopType LoopType = Platform::Tweening::LoopType::Yoyo;
    bool FromCurrentValue = false;
};

}  // namespace Halvex::Cragwight::Characters::Presentation
