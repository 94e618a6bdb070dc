#pragma once

#include <functional>
#include <memory>

#include "game/defence/health/IHealthController.h"
#include "game/mine/configs/Cell.h"
#include "game/mine/configs/RockConfig.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Cragwight::Mine {

class ICrystalBeetleController;
class IRock;
using RockPtr = std::shared_ptr<IRock>;

// A pooled rock of the mine. It is active while its health is above 0.
class IRock : public virtual Platform::Runtime::IDisposable {
public:
    using ReturnToPool = std::function<void(const RockPtr&)>;

    ~IRock() override = default;

    virtual const std::shared_ptr<const RockConfig>& Config() const = 0;
    virtual Cell Position() const = 0;
    virtual const Health::HealthControllerPtr& Health() const = 0;
    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& IsActive() const = 0;
    // Set by the miner that has taken the rock and cleared when it gives it
    // up; the beetle avoids rocks being mined.
    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& IsBeingMined() const = 0;
    // The cell, and full health.
    virtual void SetPosition(Cell cell) = 0;
    virtual void SetBeingMined(bool value) = 0;
    // The beetle hiding in the rock, or null. Not owned: the beetle lives for
    // the whole run.
    virtual void SetCrystalBeetle(ICrystalBeetleController* beetle) = 0;
    virtual ICrystalBeetleController* CrystalBeetle() const = 0;
    virtual void OnSpawned(ReturnToPool returnToPool) = 0;
    // Mining damage: to the beetle while one hides here, else to the rock.
    virtual void Damage(float damage) = 0;
};

}  // namespace Halvex::Cragwight::Mine
