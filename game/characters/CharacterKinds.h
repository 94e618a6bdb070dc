#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Cragwight::Characters {

// Registers "MinerCharacterConfig", "CollectorCharacterConfig" and their
// reactive assets "MinerCharacterConfigReactiveAsset" and
// "CollectorCharacterConfigReactiveAsset".
void RegisterCharacterKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Cragwight::Characters
