/*
 * Ties each kind name used in the asset data to the class built for it; the names must match the
 * data exactly, and a new worker config needs both its value and its reactive asset registered
 * here.
 */
#include "game/characters/CharacterKinds.h"

#include "game/characters/CharacterConfig.h"
#include "game/characters/CharacterConfigReactiveAssets.h"

namespace Halvex::Cragwight::Characters {

void RegisterCharacterKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<MinerCharacterConfig>("MinerCharacterConfig");
    kinds.Register<CollectorCharacterConfig>("CollectorCharacterConfig");
    kinds.Register<MinerCharacterConfigReactiveAsset>("MinerCharacterConfigReactiveAsset");
    kinds.Register<CollectorCharacterConfigReactiveAsset>("CollectorCharacterConfigReactiveAsset");
}

}  // namespace Halvex::Cragwight::Characters
