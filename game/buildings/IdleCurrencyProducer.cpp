/*
 * Turns production rates into whole currency units. The constructor ties each currency to its
 * pipeline, a time accumulator and a progress view derived from that accumulator. Tick adds the
 * elapsed time, and Produce takes out one interval for each unit it puts into the inventory,
 * leaving the rest for later ticks.
 */
#include "game/buildings/IdleCurrencyProducer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/ids/ItemIds.h"
#include "game/ids/ProcessingPipelineIds.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Buildings {

namespace {
constexpr const char* CurrencyIds[] = {ItemIds::Currencies::Gold,      ItemIds::Currencies::Gems,
                                       ItemIds::Currencies::Fuel,      ItemIds::Currencies::Currency4,
                                       ItemIds::Currencies::Currency5, ItemIds::Currencies::Currency6};
}  // namespace

IdleCurrencyProducer::IdleCurrencyProducer(const FloatPipelinesById& processingPipelines,
                                           std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory)
    : inventory(std::move(inventory)) {
    if (!this->inventory) throw Platform::Runtime::ArgumentNullException("inventory");
    for (std::size_t index = 0; index < CurrencyCount; ++index) {
        Currency& currency = currencies[index];
        currency.id = CurrencyIds[index];
        currency.pipeline =
            GetPipeline(processingPipelines, ProcessingPipelineIds::GetCurrencyProductionPerSecond(currency.id));
        currency.timeSinceLastProduction = std::make_shared<Platform::Reactive::ReactiveProperty<float>>(0.0f);
    }
    for (Currency& currency : currencies) {
        auto progress = [pipeline = currency.pipeline](float accumulated) {
            const float rate = pipeline->Process(0.0f);
            // Written as a negation so that NaN is caught along with zero and negative rates,
            // before the division below.
            if (!(rate > 0.0f)) return 0.0f;
            // At a rate of 0.25 a unit takes 4 seconds, so 1 accumulated second gives 0.25.
            return std::clamp(accumulated / (1.0f / rate), 0.0f, 1.0f);
        };
        // The view recomputes when the accumulator changes, using the rate of that moment; a new
        // rate alone does not move it.
        auto view = std::make_shared<Platform::Reactive::ReadOnlyReactiveProperty<float>>(
            Platform::Reactive::Select(currency.timeSinceLastProduction, progress), progress(0.0f));
        progressToNextProduction.TryAdd(currency.id, std::move(view));
    }
}

void IdleCurrencyProducer::Tick(float deltaTimeInSeconds) {
    for (Currency& currency : currencies) Produce(currency, deltaTimeInSeconds);
}

void IdleCurrencyProducer::Produce(Currency& currency, float deltaTimeInSeconds) {
    const float rate = currency.pipeline->Process(0.0f);
    // Without a positive rate no time is gathered, but what was gathered before is kept.
    if (!(rate > 0.0f)) return;
    auto& accumulator = *currency.timeSinceLastProduction;
    accumulator.SetValue(accumulator.CurrentValue() + deltaTimeInSeconds);
    const float interval = 1.0f / rate;
    // One long tick can yield several units: at a rate of 2 the interval is 0.5, so 1.25 seconds
    // give 2 units and leave 0.25.
    while (interval <= accumulator.CurrentValue()) {
        const float rest = accumulator.CurrentValue() - interval;
        // An interval too small to change the accumulator (an unbounded rate)
        // would never drain it: such a step produces nothing more.
        if (!(rest < accumulator.CurrentValue())) break;
        // The time is taken off before the unit is added, so inventory observers see the
        // accumulator already reduced.
        accumulator.SetValue(rest);
        inventory->Add<std::int32_t>(currency.id, 1, std::nullopt);
    }
}

}  // namespace Halvex::Cragwight::Buildings
