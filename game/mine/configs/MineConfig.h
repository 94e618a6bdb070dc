#pragma once

#include <memory>
#include <vector>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/mine/configs/Cell.h"
#include "game/mine/configs/RockConfig.h"
#include "inventory/items/SerializableInventoryItemCollection.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Mine {

// The mine of one level, held by the level's config:
//   {"RockOccurences": [{"RockConfig": {"ref": "rocks/Fuel"}, "CountRange": {"x": 8, "y": 10}}],
//    "Size": {"x": 7, "y": 10}, "PositionOffset": {"x": -3, "y": -2},
//    "LevelUpCost": {"intItems": [{"Id": "currency-3", "Amount": 6}]}}
// Checked at load: every occurrence names a rock; counts are not negative
// and the maximum is not below the minimum; Size lies within 0..MaxSide on
// both axes, so a generation stays a bounded amount of work. Also the value
// of a MineConfigReactiveAsset (inline, {"kind": "MineConfig", ...}).
struct MineConfig : public Platform::Runtime::Object {
    static constexpr int MaxSide = 1024;
    static constexpr int MaxOccurrenceCount = 1 << 20;

    struct RockOccurenceConfig {
        std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Mine::RockConfig>> RockConfig;
        // (minimum inclusive, maximum exclusive) of a random count.
        Cell CountRange;

        void Read(Platform::Assets::FieldReader& reader);
    };

    std::vector<RockOccurenceConfig> RockOccurences;
    // (columns, rows).
    Cell Size;
    // The cell of the top-left rock.
    Cell PositionOffset;
    // The price of the next level.
    Halvex::Inventory::SerializableInventoryItemCollection LevelUpCost;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::Mine
