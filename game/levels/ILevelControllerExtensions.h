#pragma once

#include "game/levels/ILevelController.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Cragwight::Levels {

// Lookups of the current level's configuration. Indices are clamped into the
// configured arrays: a level past the last config uses the last one, a day
// past the last wave the last wave.
struct ILevelControllerExtensions {
    ILevelControllerExtensions() = delete;

    // Config.Levels[min(Level, MaxLevel)].
    static const LevelConfig& GetCurrentLevelConfig(const ILevelController& levelController);
    // NightWaves.size() - 1 of the current level.
    static int GetLastDay(const ILevelController& levelController);
    // The night wave at Day, clamped into the current level's waves.
    static const NightWaveConfig& GetCurrentNightWave(const ILevelController& levelController);
    // The sum of SpawnCount over that wave (saturating at the int range).
    static int GetTotalMonsterCount(const ILevelController& levelController);
    // One signal for every change of Day, whether or not it is past the last
    // wave; nothing in the game listens.
    static Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnLevelEnd(
        const ILevelController& levelController);
};

}  // namespace Halvex::Cragwight::Levels
