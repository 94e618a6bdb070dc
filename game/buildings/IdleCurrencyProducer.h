#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/ticks/ITickable.h"
#include "game/buildings/IIdleCurrencyProducer.h"
#include "game/pipelines/ProcessingPipelinesById.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Halvex::Cragwight::Buildings {

// Each currency accumulates the frame time while its production pipeline
// (processed from 0) is above 0, and every full 1 / rate seconds in the
// accumulator become one unit, one add per unit. A rate of 0 or less freezes
// the accumulator. Level resets do not touch it.
class IdleCurrencyProducer final : public IIdleCurrencyProducer, public Ticks::ITickable {
public:
    // The production pipelines of all six currencies must be bound
    // (KeyNotFoundException otherwise).
    IdleCurrencyProducer(const FloatPipelinesById& processingPipelines,
                         std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory);

    const ProgressById& ProgressToNextProduction() const override { return progressToNextProduction; }

    void Tick(float deltaTimeInSeconds) override;

private:
    static constexpr std::size_t CurrencyCount = 6;
    struct Currency {
        std::string id;
        std::shared_ptr<ProcessingPipelines::IProcessingPipeline<float>> pipeline;
        std::shared_ptr<Platform::Reactive::ReactiveProperty<float>> timeSinceLastProduction;
    };

    void Produce(Currency& currency, float deltaTimeInSeconds);

    std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory;
    std::array<Currency, CurrencyCount> currencies;
    ProgressById progressToNextProduction;
};

}  // namespace Halvex::Cragwight::Buildings
