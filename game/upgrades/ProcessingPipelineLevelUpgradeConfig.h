#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "inventory/items/SerializableInventoryItemCollection.h"
#include "platform/assets/FieldReader.h"
#include "platform/runtime/Object.h"
#include "toolkit/big_numbers/BigNumber.h"

namespace Halvex::Cragwight::LevelUpgrades {

// The levels of one upgrade: per level one value for each target pipeline and
// the price of reaching that level. The value of a
// ProcessingPipelineLevelUpgradeConfigReactiveAsset whose Id is the upgrade's
// id:
//   {"kind": "ProcessingPipelineLevelUpgradeConfig",
//    "ProcessingPipelineIds": ["Income-CiderCart", "IncomeFrequency-CiderCart"],
//    "Types": ["Additive", "Additive"],
//    "Levels": [{"Values": [{"Coefficient": 1}, {"Coefficient": 1}]},
//               {"Values": [...], "Cost": {"bigNumberItems": [...]}}]}
// A config whose Types or level Values are shorter than its pipeline ids, or
// that has no level at all, is refused at load: every level is looked up by
// index at run time.
class ProcessingPipelineLevelUpgradeConfig final : public Platform::Runtime::Object {
public:
    enum class Type : std::int32_t { Additive = 0, Multiplier = 1 };

    struct Level {
        std::vector<BigNumber> Values;
        // The price of reaching this level; the cost of level 0 is never charged.
        Halvex::Inventory::SerializableInventoryItemCollection Cost;

        void Read(Platform::Assets::FieldReader& reader);
    };

    std::vector<std::string> ProcessingPipelineIds;
    std::vector<Type> Types;
    std::vector<Level> Levels;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::LevelUpgrades

template <>
struct Platform::Assets::EnumTable<Halvex::Cragwight::LevelUpgrades::ProcessingPipelineLevelUpgradeConfig::Type> {
    using Type = Halvex::Cragwight::LevelUpgrades::ProcessingPipelineLevelUpgradeConfig::Type;
    static constexpr std::array Entries{EnumEntry<Type>{"Additive", Type::Additive},
                                        EnumEntry<Type>{"Multiplier", Type::Multiplier}};
};
