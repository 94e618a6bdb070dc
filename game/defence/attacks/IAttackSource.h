#pragma once

#include <string>

#include "game/defence/attacks/AttackTargetType.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Attacks {

// The stats of something that shoots: the player base and the turrets.
class IAttackSource : public virtual Platform::Runtime::Object {
public:
    ~IAttackSource() override = default;

    virtual Platform::Engine::Vector2 Position() const = 0;
    // The key of the projectile pool and of the projectile presenter template.
    virtual const std::string& AttackId() const = 0;
    virtual float Damage() const = 0;
    virtual float AttacksPerSecond() const = 0;
    virtual float Range() const = 0;
    virtual float ProjectileSpeed() const = 0;
    // Extra targets one projectile may hit.
    virtual int PierceAmount() const = 0;
    // The type it shoots at.
    virtual AttackTargetType TargetType() const = 0;
};

}  // namespace Halvex::Cragwight::Attacks
