#pragma once

#include <memory>

#include "game/mine/IRock.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace Halvex::Cragwight::Mine {

// A rock model. Taken from its pool it starts clean: not being mined and
// without a beetle (a flag left by a miner of an earlier mine would make
// miners and the beetle avoid a rock of the new one).
class Rock final : public IRock, public std::enable_shared_from_this<Rock> {
public:
    explicit Rock(std::shared_ptr<const RockConfig> config);

    const std::shared_ptr<const RockConfig>& Config() const override { return config; }
    Cell Position() const override { return position; }
    const Health::HealthControllerPtr& Health() const override { return health; }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& IsActive() const override { return isActive; }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& IsBeingMined() const override {
        return isBeingMinedView;
    }

    void SetPosition(Cell cell) override;
    void SetBeingMined(bool value) override { isBeingMined->SetValue(value); }
    void SetCrystalBeetle(ICrystalBeetleController* beetle) override { crystalBeetleController = beetle; }
    ICrystalBeetleController* CrystalBeetle() const override { return crystalBeetleController; }
    // Stores the callback, resets the health and clears the flag and the
    // beetle of an earlier mine.
    void OnSpawned(ReturnToPool returnToPool) override;
    void Damage(float damage) override;
    // Back to the pool; a second dispose before the next spawn does nothing.
    void Dispose() override;

private:
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isBeingMined =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> isBeingMinedView = isBeingMined;
    ReturnToPool returnToPool;
    ICrystalBeetleController* crystalBeetleController = nullptr;
    std::shared_ptr<const RockConfig> config;
    Health::HealthControllerPtr health;
    Cell position;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> isActive;
};

}  // namespace Halvex::Cragwight::Mine
