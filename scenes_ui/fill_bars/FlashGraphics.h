#pragma once

#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tweening/Sequence.h"
#include "platform/tweening/Tweens.h"

namespace Halvex::UI::detail {

// The flash of a bar's change: each graphic jumps to full alpha (its own
// colour kept) and fades out with the change, joined to the sequence's start.
inline void JoinFlashes(Platform::Tweening::Sequence& sequence,
                        const std::vector<Platform::Engine::Handle<Platform::Engine::Graphic>>& graphics,
                        float duration) {
    for (const auto& handle : graphics) {
        Platform::Engine::Graphic* graphic = handle.Get();
        if (graphic == nullptr) continue;
        graphic->SetAlpha(1.0f);
        sequence.Join(
            Platform::Tweening::Tweens::FadeAlpha(*graphic, 0.0f, duration).SetEase(Platform::Tweening::Ease::OutQuad));
    }
}

}  // namespace Halvex::UI::detail
