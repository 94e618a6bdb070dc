/*
 * Stores a palette's shades in a fixed array indexed by the shade's enum number. Get and Set both
 * pass through IndexOf, so a value cast from outside the enum throws before the array is touched.
 * Read fills the same array by position from named fields.
 */
#include "toolkit/palettes/ShadedColorConfig.h"

#include <string>
#include <string_view>

#include "core/reactive_assets/AuthoredValue.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::ColorPalettes {

namespace {
// The order must follow the enum's numbers: Shade500 is 5, so its name sits at index 5.
constexpr std::string_view ShadeNames[ShadedColorConfig::ShadeCount] = {
    "Shade50",  "Shade100", "Shade200", "Shade300", "Shade400",
    "Shade500", "Shade600", "Shade700", "Shade800", "Shade900",
};
}  // namespace

int ShadedColorConfig::IndexOf(ShadeType shade) {
    int index = static_cast<int>(shade);
    if (index < 0 || index >= ShadeCount)
        throw Platform::Runtime::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'shade') Actual value was " +
            std::to_string(index) + ".");
    return index;
}

Platform::Engine::Color ShadedColorConfig::Get(ShadeType shade) const {
    return shades[IndexOf(shade)];
}

void ShadedColorConfig::Set(ShadeType shade, Color value) {
    shades[IndexOf(shade)] = value;
}

void ShadedColorConfig::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("SortIndex", sortIndex);
    for (int i = 0; i < ShadeCount; ++i) ReactiveAssets::ReadAuthoredValue(reader, ShadeNames[i], shades[i]);
}

}  // namespace Halvex::ColorPalettes
