#pragma once

#include <memory>
#include <vector>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/mine/configs/CollectibleGemConfig.h"
#include "platform/engine/ui/Vector2.h"

namespace Halvex::Cragwight::Mine {

// The crystal beetle, the value of the CrystalBeetleConfigReactiveAsset bound
// without a key:
//   {"kind": "CrystalBeetleConfig", "SpawnDelaySecondsRange": {"x": 25, "y": 45},
//    "BeetleHealth": 8, "TimeDespawnBeetleSecondsRange": {"x": 12, "y": 20},
//    "MinDistanceToMinedRock": 2,
//    "Rewards": [{"Weight": 3, "CollectibleGemConfig": {"ref": "gems/BeetleTreasure"}}]}
// Checked at load: weights are not negative, every reward names a gem, and
// the weights add up to more than 0 (the reward draw has nothing to pick
// otherwise); the distance is not negative.
class CrystalBeetleConfig final : public Platform::Runtime::Object {
public:
    struct Reward {
        int Weight = 0;
        std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Mine::CollectibleGemConfig>> CollectibleGemConfig;

        void Read(Platform::Assets::FieldReader& reader);
    };

    // (minimum, maximum) seconds.
    Platform::Engine::Vector2 SpawnDelaySecondsRange;
    float BeetleHealth = 1;
    Platform::Engine::Vector2 TimeDespawnBeetleSecondsRange;
    // Cells.
    int MinDistanceToMinedRock = 0;
    std::vector<Reward> Rewards;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::Mine
