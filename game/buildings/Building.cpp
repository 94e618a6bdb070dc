/*
 * Applies a building's modifiers to the float pipelines while it stands. OnSpawned stores the
 * config and callbacks, then adds one processor per modifier and keeps the handles; Dispose drops
 * them and hands the object back, after which OnSpawned may set it up for another config.
 */
#include "game/buildings/Building.h"

#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Buildings {

void Building::OnSpawned(std::shared_ptr<const BuildingConfig> newConfig, ClickAction newOnClick,
                         ReturnToPool newReturnToPool) {
    if (!newConfig) throw Platform::Runtime::ArgumentNullException("config");
    config = std::move(newConfig);
    onClick = std::move(newOnClick);
    returnToPool = std::move(newReturnToPool);
    const auto never = Platform::Reactive::Empty<Platform::Runtime::Unit>();
    for (const BuildingConfig::Modifier& modifier : config->Modifiers()) {
        const auto& pipeline = GetPipeline(processingPipelines, modifier.PipelineId);
        const float value = modifier.Value;
        switch (modifier.Type) {
            case BuildingConfig::ModifierType::Additive:
                disposables.Add(pipeline->AddProcessor([value](float x) { return value + x; }, never,
                                                       ProcessingPipelines::IProcessingPipeline<>::DefaultPriority));
                break;
            // The order of modifiers matters: from 4, adding 2 and then multiplying by 3 gives 18,
            // the reverse gives 14.
            case BuildingConfig::ModifierType::Multiplier:
                disposables.Add(pipeline->AddProcessor([value](float x) { return value * x; }, never,
                                                       ProcessingPipelines::IProcessingPipeline<>::DefaultPriority));
                break;
        }
    }
}

void Building::OnClicked() {
    if (onClick) onClick();
}

void Building::Dispose() {
    // The handles go before the return, because a pooled object can be spawned again and must not
    // carry old modifiers.
    disposables.Clear();
    if (returnToPool) returnToPool(shared_from_this());
}

}  // namespace Halvex::Cragwight::Buildings
