/*
 * Loads a palette's four shaded colours from its asset fields and registers the palette and its
 * slot as asset kinds.
 */
#include "game_presentation/palettes/ButtonColorPalette.h"

#include "platform/assets/FieldReader.h"

namespace Halvex::Cragwight::ColorPalettes {

// The quoted names are the keys in the asset data, so renaming one means changing the authored
// palettes too.
void ButtonColorPalette::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("Base", Base);
    reader.Read("Content", Content);
    reader.Read("Bevel", Bevel);
    reader.Read("Gradient", Gradient);
}

void RegisterButtonColorPaletteKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<ButtonColorPalette>("ButtonColorPalette");
    kinds.Register<ButtonColorPaletteReactiveAsset>("ButtonColorPaletteReactiveAsset");
}

}  // namespace Halvex::Cragwight::ColorPalettes
