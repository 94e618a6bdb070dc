#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "inventory/items/SerializableInventoryItemCollection.h"
#include "platform/assets/FieldReader.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Buildings {

// One kind of building, the value of a BuildingConfigReactiveAsset whose Id is
// the building id:
//   {"kind": "BuildingConfig", "Id": "MinerSpeed", "Sprite": "buildings/drill.png",
//    "Icon": "buildings/drill-icon.png",
//    "modifiers": [{"PipelineId": "MinerSpeed", "Type": "Multiplier", "Value": 1.25}],
//    "Cost": {"intItems": [{"Id": "currency-1", "Amount": 30}]},
//    "DisplayName": "Drill", "Description": "Miners work faster."}
// Id is required. While a building stands, each modifier changes its float
// pipeline by a fixed amount.
class BuildingConfig final : public Platform::Runtime::Object {
public:
    enum class ModifierType : std::int32_t { Additive = 0, Multiplier = 1 };

    struct Modifier {
        // The id of a bound float pipeline ("MinerSpeed", "currency-1ProductionPerSecond").
        std::string PipelineId;
        ModifierType Type = ModifierType::Additive;
        float Value = 0;

        void Read(Platform::Assets::FieldReader& reader);
    };

    std::string Id;
    // Pictures, for the presentation.
    std::string Sprite;
    std::string Icon;
    std::vector<Modifier> modifiers;
    Halvex::Inventory::SerializableInventoryItemCollection Cost;
    std::string DisplayName;
    std::string Description;

    std::span<const Modifier> Modifiers() const { return modifiers; }

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::Buildings

template <>
struct Platform::Assets::EnumTable<Halvex::Cragwight::Buildings::BuildingConfig::ModifierType> {
    using Type = Halvex::Cragwight::Buildings::BuildingConfig::ModifierType;
    static constexpr std::array Entries{EnumEntry<Type>{"Additive", Type::Additive},
                                        EnumEntry<Type>{"Multiplier", Type::Multiplier}};
};
