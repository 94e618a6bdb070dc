#pragma once

#include <functional>
#include <memory>

#include "game/defence/attacks/AttackController.h"
#include "game/defence/attacks/IAttackSource.h"
#include "game/turrets/TurretConfig.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Cragwight::Turrets {

class ITurret;
using TurretPtr = std::shared_ptr<ITurret>;

// A turret standing in a slot: an attack source at its slot's position that
// shoots the night monsters. Disposing it sends it back to its pool.
class ITurret : public Attacks::IAttackSource, public virtual Platform::Runtime::IDisposable {
public:
    using ReturnToPool = std::function<void(const TurretPtr&)>;

    virtual int PositionIndex() const = 0;
    virtual const std::shared_ptr<const TurretConfig>& Config() const = 0;
    virtual const std::shared_ptr<Attacks::AttackController>& AttackController() const = 0;
    virtual void OnSpawned(Platform::Engine::Vector2 position, ReturnToPool returnToPool) = 0;
};

}  // namespace Halvex::Cragwight::Turrets
