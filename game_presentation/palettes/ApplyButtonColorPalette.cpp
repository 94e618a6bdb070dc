/*
 * Copies a palette's colours onto a button's graphics and gradients, both when the palette arrives
 * as the model and when the component is validated. Colours are read at that moment, so a shade
 * edited later shows only after the next ApplyPalette.
 */
#include "game_presentation/palettes/ApplyButtonColorPalette.h"

namespace Halvex::Cragwight::ColorPalettes {

namespace {

void Paint(const std::vector<Platform::Engine::Handle<Platform::Engine::Graphic>>& graphics,
           Platform::Engine::Color color) {
    for (const auto& graphic : graphics) {
        if (graphic) graphic->color = color;
    }
}

}  // namespace

void ApplyButtonColorPalette::ApplyPalette(const ButtonColorPalette& palette) {
    const Platform::Engine::Color base = palette.Base.Value();
    Paint(baseGraphics, base);
    Paint(contentGraphics, palette.Content.Value());
    Paint(bevelGraphics, palette.Bevel.Value());
    const Platform::Engine::Color end = palette.Gradient.Value();
    for (const auto& gradient : gradients) {
        if (!gradient) continue;
        // The start colour is the same Base value the base graphics got, so the two blend; both
        // colours are in place by the second Refresh.
        gradient->color1 = base;
        gradient->Refresh();
        gradient->color2 = end;
        gradient->Refresh();
    }
}

void ApplyButtonColorPalette::OnValidate() {
    ReactiveAssetReferenceComponent::OnValidate();
    // An assigned slot may still hold no palette; the button then keeps its current colours.
    if (!Model() || !IsActiveAndEnabled()) return;
    if (const std::shared_ptr<ButtonColorPalette> palette = Model()->Value()) ApplyPalette(*palette);
}

void ApplyButtonColorPalette::OnModelChanged(const std::shared_ptr<ButtonColorPalette>& palette) {
    ApplyPalette(*palette);
}

}  // namespace Halvex::Cragwight::ColorPalettes
