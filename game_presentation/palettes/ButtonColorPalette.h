#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/assets/Asset.h"
#include "platform/assets/KindRegistry.h"
#include "toolkit/palettes/ShadedColor.h"

namespace Halvex::Cragwight::ColorPalettes {

// The colours of one kind of button, so that one asset restyles every button
// of that kind:
//   {"kind": "ButtonColorPalette", "Base": {"Config": {"ref": "palettes/Amber"}, "Shade": "Shade500"},
//    "Content": {...}, "Bevel": {...}, "Gradient": {...}}
// A shade without a palette is white.
class ButtonColorPalette final : public Platform::Assets::Asset {
public:
    Halvex::ColorPalettes::ShadedColor Base;
    Halvex::ColorPalettes::ShadedColor Content;
    Halvex::ColorPalettes::ShadedColor Bevel;
    Halvex::ColorPalettes::ShadedColor Gradient;

    void Read(Platform::Assets::FieldReader& reader) override;
};

// The slot through which a button finds its palette.
class ButtonColorPaletteReactiveAsset final : public ReactiveAssets::ReactiveAsset<ButtonColorPalette> {};

// Registers "ButtonColorPalette" and "ButtonColorPaletteReactiveAsset".
void RegisterButtonColorPaletteKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Cragwight::ColorPalettes
