/*
 * Answers questions about the current level and night by combining the controller's live counters
 * with its configuration. The lookups read Level and Day at the moment of the call and do not
 * follow later changes. The configs returned by reference belong to the controller's
 * configuration, so they must not be kept beyond its life.
 */
#include "game/levels/ILevelControllerExtensions.h"

#include <cstdint>

#include "core/extensions/ArrayExtensions.h"
#include "platform/reactive/Observable.h"
#include "platform/runtime/Saturating.h"

namespace Halvex::Cragwight::Levels {

const LevelConfig& ILevelControllerExtensions::GetCurrentLevelConfig(const ILevelController& levelController) {
    // With three levels MaxLevel is 2, so level 5 reads index 2.
    const int level = std::min(levelController.Level()->Value(), levelController.MaxLevel()->Value());
    return ArrayExtensions::GetClamped(levelController.Config()->Levels, level);
}

int ILevelControllerExtensions::GetLastDay(const ILevelController& levelController) {
    const LevelConfig& level =
        ArrayExtensions::GetClamped(levelController.Config()->Levels, levelController.Level()->Value());
    // An index, not a count: five waves give 4.
    return static_cast<int>(level.NightWaves.size()) - 1;
}

const NightWaveConfig& ILevelControllerExtensions::GetCurrentNightWave(const ILevelController& levelController) {
    const LevelConfig& level =
        ArrayExtensions::GetClamped(levelController.Config()->Levels, levelController.Level()->Value());
    // Clamped twice, first the level and then the day within that level's waves, so day 7 of a
    // level with five waves uses wave 4.
    return ArrayExtensions::GetClamped(level.NightWaves, levelController.Day()->Value());
}

int ILevelControllerExtensions::GetTotalMonsterCount(const ILevelController& levelController) {
    // Summed in 64 bits so that large counts cannot overflow before the final narrowing to int.
    std::int64_t total = 0;
    for (const EnemySpawnConfig& spawn : GetCurrentNightWave(levelController).EnemySpawns) total += spawn.SpawnCount;
    return Platform::Runtime::SaturateToInt32(total);
}

Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> ILevelControllerExtensions::OnLevelEnd(
    const ILevelController& levelController) {
    // Whether Day is past the last wave is the signal's meaning, but the
    // signal carries nothing, so every change of Day is one signal.
    return Platform::Reactive::AsUnitObservable(levelController.Day());
}

}  // namespace Halvex::Cragwight::Levels
