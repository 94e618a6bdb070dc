/*
 * Reads the player base config field by field and registers it together with its reactive asset.
 */
#include "game/defence/player/PlayerKinds.h"

#include "game/defence/player/PlayerBaseConfigReactiveAsset.h"
#include "platform/assets/FieldReader.h"

namespace Halvex::Cragwight::Player {

void PlayerBaseConfig::Read(Platform::Assets::FieldReader& reader) {
    // The range is tested only after a successful read; !(Health > 0) refuses NaN as well as 0 and
    // negative values.
    if (reader.ReadRequired("Health", Health) && !(Health > 0)) reader.Error("Health", "must be above 0");
    reader.ReadRequired("AttackConfig", AttackConfig);
}

void RegisterPlayerKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<PlayerBaseConfig>("PlayerBaseConfig");
    kinds.Register<PlayerBaseConfigReactiveAsset>("PlayerBaseConfigReactiveAsset");
}

}  // namespace Halvex::Cragwight::Player
