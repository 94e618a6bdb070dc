#pragma once

#include <memory>
#include <string>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/mine/configs/CollectibleGemConfig.h"

namespace Halvex::Cragwight::Mine {

// A kind of rock, the value of a RockConfigReactiveAsset (the one bound
// without a key is the neutral rock that fills the grid):
//   {"kind": "RockConfig", "Health": 5, "Sprite": "rocks/fuel.png",
//    "CollectibleGemConfig": {"ref": "gems/Fuel"}}
// Health must be above 0 (a rock born dead would never be dug). Without a
// gem reference the rock drops nothing.
class RockConfig final : public Platform::Runtime::Object {
public:
    float Health = 1;
    std::string Sprite;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Mine::CollectibleGemConfig>> CollectibleGemConfig;

    // The gem's config, or null when the reference is empty or holds none.
    std::shared_ptr<Mine::CollectibleGemConfig> Gem() const {
        return CollectibleGemConfig ? CollectibleGemConfig->Value() : nullptr;
    }

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::Mine
