#pragma once

#include <string>

#include "platform/runtime/Object.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Cragwight::Enemies {

// One kind of night monster, the value of an EnemyConfigReactiveAsset whose
// Id is the monster id ("Big", "Fast"):
//   {"kind": "EnemyConfig", "Id": "Fast", "Health": 6, "MovementSpeed": 2.5,
//    "ImpactRange": 0.8, "ImpactDamage": 5}
// Id is required; Health and MovementSpeed must be above 0 (a monster without
// speed never arrives, so its night never ends).
class EnemyConfig final : public Platform::Runtime::Object {
public:
    std::string Id;
    float Health = 1;
    // Units per second.
    float MovementSpeed = 1;
    float ImpactRange = 1;
    float ImpactDamage = 0;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::Enemies
