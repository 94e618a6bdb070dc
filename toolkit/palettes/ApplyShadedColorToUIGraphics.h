#pragma once

#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Graphic.h"
#include "toolkit/palettes/ApplyShadedColorBehaviour.h"

namespace Halvex::ColorPalettes {

// Sets the palette colour on UI graphics, in order; destroyed ones are
// skipped.
class ApplyShadedColorToUIGraphics : public ApplyShadedColorBehaviour {
public:
    // Editor-set.
    std::vector<Platform::Engine::Handle<Platform::Engine::Graphic>> graphics;

    void ApplyColor(Platform::Engine::Color value) override;

    // Editor hook: fills graphics with the graphic on the same object, when
    // there is one.
    void Reset();
};

}  // namespace Halvex::ColorPalettes
