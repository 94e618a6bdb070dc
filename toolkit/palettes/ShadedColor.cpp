/*
 * Resolves a palette reference to a colour anew on each call, so a changed palette shows in the
 * next Value.
 */
#include "toolkit/palettes/ShadedColor.h"

#include "toolkit/palettes/ShadedColorConfig.h"

namespace Halvex::ColorPalettes {

Platform::Engine::Color ShadedColor::Value() const {
    return Config ? Config->Get(Shade) : Platform::Engine::Color::White();
}

void ShadedColor::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("Config", Config);
    reader.Read("Shade", Shade);
}

}  // namespace Halvex::ColorPalettes
