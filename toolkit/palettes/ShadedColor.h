#pragma once

#include <array>
#include <memory>

#include "platform/assets/FieldReader.h"
#include "platform/engine/ui/Color.h"

namespace Halvex::ColorPalettes {

class ShadedColorConfig;

// A reference to one shade of one palette, for editor-set colour fields.
class ShadedColor {
public:
    enum class ShadeType : int {
        Shade50 = 0,
        Shade100 = 1,
        Shade200 = 2,
        Shade300 = 3,
        Shade400 = 4,
        Shade500 = 5,
        Shade600 = 6,
        Shade700 = 7,
        Shade800 = 8,
        Shade900 = 9,
    };

    ShadedColor() = default;
    ShadedColor(std::shared_ptr<ShadedColorConfig> config, ShadeType shade) : Config(std::move(config)), Shade(shade) {}

    // The palette, or none.
    std::shared_ptr<ShadedColorConfig> Config;
    ShadeType Shade = ShadeType::Shade50;

    // Opaque white without a palette, else the palette's shade.
    Platform::Engine::Color Value() const;

    // Data files write {"Config": {"ref": "palettes/Stone"}, "Shade": "Shade500"}.
    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::ColorPalettes

template <>
struct Platform::Assets::EnumTable<Halvex::ColorPalettes::ShadedColor::ShadeType> {
    using ShadeType = Halvex::ColorPalettes::ShadedColor::ShadeType;
    static constexpr std::array Entries{
        EnumEntry<ShadeType>{"Shade50", ShadeType::Shade50},   EnumEntry<ShadeType>{"Shade100", ShadeType::Shade100},
        EnumEntry<ShadeType>{"Shade200", ShadeType::Shade200}, EnumEntry<ShadeType>{"Shade300", ShadeType::Shade300},
        EnumEntry<ShadeType>{"Shade400", ShadeType::Shade400}, EnumEntry<ShadeType>{"Shade500", ShadeType::Shade500},
        EnumEntry<ShadeType>{"Shade600", ShadeType::Shade600}, EnumEntry<ShadeType>{"Shade700", ShadeType::Shade700},
        EnumEntry<ShadeType>{"Shade800", ShadeType::Shade800}, EnumEntry<ShadeType>{"Shade900", ShadeType::Shade900},
    };
};
