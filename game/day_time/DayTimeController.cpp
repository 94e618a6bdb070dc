/*
 * Keeps the day and night cycle in two reactive values, isDay and phaseProgress. Tick moves the
 * progress by elapsed time or by the monster count and flips the phase through SetPhase. Level
 * resets and the debug switches write the same two values directly, phase first.
 */
#include "game/day_time/DayTimeController.h"

#include <utility>

#include "game/levels/ILevelControllerExtensions.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::DayTime {

DayTimeController::DayTimeController(std::shared_ptr<const DayTimeConfig> config, LevelControllerView levelController)
    : levelControllerView(std::move(levelController)), config(std::move(config)) {
    if (!this->config) throw Platform::Runtime::ArgumentNullException("config");
    if (!levelControllerView) throw Platform::Runtime::ArgumentNullException("levelController");
}

// Answers from the view until Initialize has run and from the weak pointer afterwards. Either can
// give null, and Tick then does nothing.
Levels::LevelControllerPtr DayTimeController::CurrentLevelController() const {
    if (levelControllerView) return levelControllerView->Value();
    return levelController.lock();
}

void DayTimeController::Initialize() {
    Levels::LevelControllerPtr level = CurrentLevelController();
    if (!level) throw Platform::Runtime::NullReferenceException("The day-time controller has no level controller");
    levelController = level;
    levelControllerView.reset();
    disposables.Add(level->OnResetLevel()->Subscribe([this](int) {
        isDay->SetValue(true);
        phaseProgress->SetValue(0.0f);
    }));
}

void DayTimeController::Dispose() {
    disposables.Clear();
}

void DayTimeController::Tick(float deltaTimeInSeconds) {
    Levels::LevelControllerPtr level = CurrentLevelController();
    if (!level || level->HasLost()->Value()) return;
    if (isDay->CurrentValue()) {
        // With a 60 s day, a frame of 0.6 s adds 0.01. The division relies on the config's length
        // being above 0.
        const float progress = phaseProgress->CurrentValue() + deltaTimeInSeconds / config->DayDurationSeconds;
        if (progress >= 1.0f) {
            SetPhase(false);
        } else {
            phaseProgress->SetValue(progress);
        }
        return;
    }
    // With 4 of 10 monsters alive the progress is 0.6; it reaches 1 when none is left.
    const int total = Levels::ILevelControllerExtensions::GetTotalMonsterCount(*level);
    const int alive = level->ActiveMonsters()->Count();
    // A wave without monsters has nothing to wait for (0 / 0 would keep the
    // night going for ever).
    const float progress =
        total > 0 ? 1.0f - static_cast<float>(alive) / static_cast<float>(total) : (alive > 0 ? 0.0f : 1.0f);
    phaseProgress->SetValue(progress);
    if (progress >= 1.0f) SetPhase(true);
}

void DayTimeController::DebugStartNight() {
    isDay->SetValue(false);
    phaseProgress->SetValue(0.0f);
}

void DayTimeController::DebugStartDay() {
    isDay->SetValue(true);
    phaseProgress->SetValue(0.0f);
}

void DayTimeController::SetPhase(bool day) {
    // With isDay written first, its subscribers could still read the old phase's progress, such as
    // 0.99 at the end of a day.
    phaseProgress->SetValue(0.0f);
    isDay->SetValue(day);
}

}  // namespace Halvex::Cragwight::DayTime
