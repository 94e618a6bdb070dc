#pragma once

#include <array>

#include "platform/assets/Asset.h"
#include "platform/engine/ui/Color.h"
#include "toolkit/palettes/ShadedColor.h"

namespace Halvex::ColorPalettes {

// A palette: ten authored shades, each an RGBA colour (opaque white unless
// authored). Nothing is computed; a shade is found by lookup.
class ShadedColorConfig : public Platform::Assets::Asset {
public:
    using ShadeType = ShadedColor::ShadeType;
    using Color = Platform::Engine::Color;

    static constexpr int ShadeCount = 10;

    // No reader in the system; kept for the editor's ordering.
    int SortIndex() const { return sortIndex; }
    Color Shade50() const { return shades[0]; }
    Color Shade100() const { return shades[1]; }
    Color Shade200() const { return shades[2]; }
    Color Shade300() const { return shades[3]; }
    Color Shade400() const { return shades[4]; }
    Color Shade500() const { return shades[5]; }
    Color Shade600() const { return shades[6]; }
    Color Shade700() const { return shades[7]; }
    Color Shade800() const { return shades[8]; }
    Color Shade900() const { return shades[9]; }

    // The matching shade; any other value is an ArgumentOutOfRangeException
    // naming the parameter "shade" and the value.
    Color Get(ShadeType shade) const;

    // For palettes made in code.
    void Set(ShadeType shade, Color value);
    void SetSortIndex(int value) { sortIndex = value; }

    // Data files write "SortIndex" and "Shade50" ... "Shade900", each colour
    // as {"r": .., "g": .., "b": .., "a": ..}.
    void Read(Platform::Assets::FieldReader& reader) override;

private:
    static int IndexOf(ShadeType shade);

    int sortIndex = 0;
    std::array<Color, ShadeCount> shades{};
};

}  // namespace Halvex::ColorPalettes
