#pragma once

#include <memory>

#include "game/defence/health/IHealthController.h"
#include "game/mine/configs/Cell.h"
#include "game/mine/configs/CollectibleGemConfig.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"

namespace Halvex::Cragwight::Mine {

class IRock;

// The one crystal beetle: from time to time it hides in a diggable rock, and
// the mining damage of that rock goes to it; killed in time it drops a reward
// gem, else it leaves again.
class ICrystalBeetleController : public virtual Platform::Runtime::Object {
public:
    ~ICrystalBeetleController() override = default;

    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& IsActive() const = 0;
    virtual const Health::HealthControllerPtr& Health() const = 0;
    // The cell of the host rock; kept after the beetle leaves.
    virtual Cell Position() const = 0;
    virtual void OnSpawned(const std::shared_ptr<IRock>& target) = 0;
    virtual void Damage(float damage) = 0;
    // A reward gem picked by weight (one draw).
    virtual std::shared_ptr<CollectibleGemConfig> GetReward() = 0;
};

using CrystalBeetleControllerPtr = std::shared_ptr<ICrystalBeetleController>;

}  // namespace Halvex::Cragwight::Mine
