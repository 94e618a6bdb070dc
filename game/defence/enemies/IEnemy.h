#pragma once

#include <functional>
#include <memory>

#include "game/defence/attacks/IAttackTarget.h"
#include "game/defence/enemies/EnemyConfig.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Cragwight::Enemies {

class IEnemy;
using EnemyPtr = std::shared_ptr<IEnemy>;

// A night monster: it falls on the player base and rams it. Disposing it
// sends it back to its pool.
class IEnemy : public virtual Attacks::IAttackTarget, public virtual Platform::Runtime::IDisposable {
public:
    using ReturnToPool = std::function<void(const EnemyPtr&)>;

    ~IEnemy() override = default;

    virtual const std::shared_ptr<const EnemyConfig>& Config() const = 0;
    virtual void OnSpawned(Platform::Engine::Vector2 position, ReturnToPool returnToPool) = 0;
};

}  // namespace Halvex::Cragwight::Enemies
