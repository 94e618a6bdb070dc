#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/bootstrapping/InsertionOrderedMap.h"
#include "game/characters/CharacterConfig.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Characters {

// The worker configs by character id, in the order of their bindings.
using CharacterConfigsById = Halvex::Bootstrapping::InsertionOrderedMap<std::string, std::shared_ptr<CharacterConfig>>;

// The roster of workers and the production of one new worker at a time.
class ICharacterSpawner : public virtual Platform::Runtime::Object {
public:
    virtual const CharacterConfigsById& CharacterConfigs() const = 0;
    virtual std::span<const std::shared_ptr<CharacterConfig>> AvailableCharacterConfigs() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> TotalCharacterAmount() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> CharacterCapacity() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> CanSpawnCharacter() const = 0;
    // 0 to 1.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<float> ProductionProgress() const = 0;
    // The id in production, or empty.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::string> CurrentlyProducing() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::shared_ptr<const CharacterConfig>>
    SelectedCharacterConfig() const = 0;
    // Pays the worker's cost and starts producing it. InvalidOperationException
    // "Character capacity reached" or "Already producing a character"; a
    // shortfall changes nothing.
    virtual void StartProduction(std::string_view characterId) = 0;
    // Null deselects; ignored while a production runs.
    virtual void SelectCharacterConfig(std::shared_ptr<const CharacterConfig> config) = 0;
};

}  // namespace Halvex::Cragwight::Characters
