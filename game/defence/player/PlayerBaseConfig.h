#pragma once

#include "game/defence/attacks/AttackConfig.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Player {

// The player base, the value of the PlayerBaseConfigReactiveAsset bound
// without a key:
//   {"kind": "PlayerBaseConfig", "Health": 100, "AttackConfig": {"Id": "BaseCannon", ...}}
// Both fields are required; Health is above 0.
class PlayerBaseConfig final : public Platform::Runtime::Object {
public:
    float Health = 1;
    Attacks::AttackConfig AttackConfig;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::Player
