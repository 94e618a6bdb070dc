#pragma once

namespace Platform::Assets {
class KindRegistry;
}

namespace Halvex::ColorPalettes {

// "ShadedColorConfig": the palette asset.
void RegisterColorPaletteKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::ColorPalettes
