#pragma once

#include <string>

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Cragwight::Attacks {

// The gun of the base or of a turret, authored inline in their configs:
//   {"Id": "BaseCannon", "Damage": 3, "Range": 11, "AttacksPerSecond": 1.5,
//    "ProjectileSpeed": 16, "PierceAmount": 0}
// Id, AttacksPerSecond and ProjectileSpeed are required; the rate and the
// speed must be above 0 and the pierce amount not negative (a zero rate
// would never fire and a zero speed would aim nowhere).
struct AttackConfig {
    // Also the key of the projectile pool and of the projectile presenter.
    std::string Id;
    float Damage = 0;
    float Range = 0;
    float AttacksPerSecond = 1;
    float ProjectileSpeed = 1;
    int PierceAmount = 0;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::Attacks
