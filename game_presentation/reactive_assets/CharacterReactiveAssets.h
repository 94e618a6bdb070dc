/*
 * Declares the slots for the character spawner and for the two worker presenters. The spawner's
 * slot holds a live interface, while the presenter slots hold templates typed by the worker's
 * model.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/characters/CharacterConfigReactiveAssets.h"
#include "game/characters/ICharacterSpawner.h"
#include "game/characters/ICollectorCharacter.h"
#include "game/characters/IMinerCharacter.h"
#include "game/pooling/ModelPresenterTemplate.h"

namespace Halvex::Cragwight::Characters {

class CharacterSpawnerReactiveAsset final : public ReactiveAssets::ReactiveAsset<ICharacterSpawner> {};

}  // namespace Halvex::Cragwight::Characters

namespace Halvex::Cragwight::Characters::Presentation {

// Bound under "Collector" and "Miner", the keys the worker factory looks up.
class CollectorCharacterPresenterReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<ModelPresenterTemplate<ICollectorCharacter>> {};
// The template is typed by IMinerCharacter, so a collector's template cannot be put in this slot
// by mistake.
class MinerCharacterPresenterReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<ModelPresenterTemplate<IMinerCharacter>> {};

}  // namespace Halvex::Cragwight::Characters::Presentation
