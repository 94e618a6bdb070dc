/*
 * Ties the kind name of palette assets to the class that reads them, in the registry passed in.
 */
#include "toolkit/palettes/ColorPaletteKinds.h"

#include "platform/assets/KindRegistry.h"
#include "toolkit/palettes/ShadedColorConfig.h"

namespace Halvex::ColorPalettes {

void RegisterColorPaletteKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<ShadedColorConfig>("ShadedColorConfig");
}

}  // namespace Halvex::ColorPalettes
