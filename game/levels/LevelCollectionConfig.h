#pragma once

#include <vector>

#include "game/levels/LevelConfig.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Levels {

// Every level, the value of the LevelCollectionConfigReactiveAsset bound
// without a key: {"kind": "LevelCollectionConfig", "Levels": [...]}. The index
// is the level number; the level starts at 1, so Levels[0] is reached only
// when there is a single level. At least one level is required.
class LevelCollectionConfig final : public Platform::Runtime::Object {
public:
    std::vector<LevelConfig> Levels;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::Levels
