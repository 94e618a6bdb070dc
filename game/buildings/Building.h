#pragma once

#include <memory>

#include "game/buildings/IBuilding.h"
#include "game/pipelines/ProcessingPipelinesById.h"
#include "platform/reactive/CompositeDisposable.h"

namespace Halvex::Cragwight::Buildings {

// A pooled building. Its modifiers are processors at priority 0 that nothing
// re-runs; since every level reset removes all buildings, modifiers of
// several buildings on one pipeline apply in the order they were built.
class Building final : public IBuilding, public std::enable_shared_from_this<Building> {
public:
    explicit Building(FloatPipelinesById processingPipelines) : processingPipelines(std::move(processingPipelines)) {}

    const std::shared_ptr<const BuildingConfig>& Config() const override { return config; }
    void OnSpawned(std::shared_ptr<const BuildingConfig> config, ClickAction onClick,
                   ReturnToPool returnToPool) override;
    void OnClicked() override;
    // Withdraws its modifiers, then returns to the pool.
    void Dispose() override;

private:
    std::shared_ptr<const BuildingConfig> config;
    ClickAction onClick;
    ReturnToPool returnToPool;
    FloatPipelinesById processingPipelines;
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Cragwight::Buildings
