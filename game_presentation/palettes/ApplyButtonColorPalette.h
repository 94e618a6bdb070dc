#pragma once

#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game_presentation/palettes/ButtonColorPalette.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/UIGradient.h"

namespace Halvex::Cragwight::ColorPalettes {

// Paints a button's graphics from the palette it is given: the base
// graphics in Base, the content (caption, icon) in Content, the bevel in
// Bevel, and each gradient from Base to Gradient. Absent handles are
// skipped.
class ApplyButtonColorPalette final : public ReactiveAssets::ReactiveAssetReferenceComponent<ButtonColorPalette> {
public:
    // --- Scene-set fields ---
    std::vector<Platform::Engine::Handle<Platform::Engine::Graphic>> baseGraphics;
    std::vector<Platform::Engine::Handle<Platform::Engine::Graphic>> contentGraphics;
    std::vector<Platform::Engine::Handle<Platform::Engine::Graphic>> bevelGraphics;
    std::vector<Platform::Engine::Handle<Platform::Engine::UIGradient>> gradients;

    void ApplyPalette(const ButtonColorPalette& palette);

    // The base's validation, then, with a palette assigned and the
    // component enabled, the palette at once, so edits show without a run.
    void OnValidate() override;

protected:
    void OnModelChanged(const std::shared_ptr<ButtonColorPalette>& palette) override;
};

}  // namespace Halvex::Cragwight::ColorPalettes
