/*
 * Writes the given colour to each listed graphic whose handle still resolves.
 */
#include "toolkit/palettes/ApplyShadedColorToUIGraphics.h"

namespace Halvex::ColorPalettes {

void ApplyShadedColorToUIGraphics::ApplyColor(Platform::Engine::Color value) {
    for (const auto& graphic : graphics) {
        if (auto* live = graphic.Get()) live->color = value;
    }
}

void ApplyShadedColorToUIGraphics::Reset() {
    // Replaces the whole list; without a graphic on this object the list stays unchanged.
    if (auto* own = GetComponent<Platform::Engine::Graphic>())
        graphics = {Platform::Engine::Handle<Platform::Engine::Graphic>(own)};
}

}  // namespace Halvex::ColorPalettes
