#pragma once

#include <memory>

#include "game/defence/attacks/AttackTargetType.h"
#include "game/defence/health/IHealthController.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Attacks {

// Something that can be shot: the player base and the night monsters. World
// positions are in cell units.
class IAttackTarget : public virtual Platform::Runtime::Object {
public:
    ~IAttackTarget() override = default;

    virtual Platform::Engine::Vector2 Position() const = 0;
    // Units per second, for the lead prediction.
    virtual Platform::Engine::Vector2 Velocity() const = 0;
    virtual AttackTargetType Type() const = 0;
    virtual const Health::HealthControllerPtr& HealthController() const = 0;
};

using AttackTargetPtr = std::shared_ptr<IAttackTarget>;

}  // namespace Halvex::Cragwight::Attacks
