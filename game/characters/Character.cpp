/*
 * Walks a worker along a path borrowed from the path finder and drives its spawn, night and return
 * steps. Tick turns frame time into worker time through the speed pipeline, moves the worker, then
 * hands the same worker time to the derived class. SetMoveTarget is the one place that borrows a
 * path, and ReleasePath gives it back on arrival, on a new target or on destruction. OnSpawned
 * must run before Tick has any effect, and Dispose stops the ticks again.
 */
#include "game/characters/Character.h"

#include <cmath>
#include <utility>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Saturating.h"

namespace Halvex::Cragwight::Characters {

namespace {
using Platform::Engine::Vector2;

// Half to even, whatever the floating-point environment says.
std::int32_t RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    float rounded = floor;
    if (fraction > 0.5f) {
        rounded = floor + 1.0f;
    } else if (fraction == 0.5f) {
        // A tie keeps an even floor and otherwise goes one up: 2.5 gives 2, 3.5 gives 4, and -0.5
        // has floor -1, which is odd, so it gives 0.
        rounded = std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
    }
    return Platform::Runtime::SaturateToInt32(rounded);
}
}  // namespace

Character::Character(std::shared_ptr<const CharacterConfig> config, std::shared_ptr<Mine::IMinePathfinder> pathfinder,
                     std::shared_ptr<Pipeline> speedPipeline, DayTime::DayTimeControllerPtr dayTimeController)
    : pathfinder(std::move(pathfinder)),
      speedPipeline(std::move(speedPipeline)),
      dayTimeController(std::move(dayTimeController)),
      config(std::move(config)) {
    if (!this->config) throw Platform::Runtime::ArgumentNullException("config");
    if (!this->pathfinder) throw Platform::Runtime::ArgumentNullException("pathfinder");
    if (!this->speedPipeline) throw Platform::Runtime::ArgumentNullException("speedPipeline");
    if (!this->dayTimeController) throw Platform::Runtime::ArgumentNullException("dayTimeController");
    // Comes after the null checks because it reads the config.
    health = std::make_shared<Health::HealthController>(this->config->Health);
}

Character::~Character() {
    ReleasePath();
}

Mine::Cell Character::CellOf(Vector2 value) {
    return {RoundHalfToEven(value.x), RoundHalfToEven(value.y)};
}

void Character::Tick(float deltaTimeInSeconds) {
    if (!isActive) return;
    const float seconds = speedPipeline->Process(deltaTimeInSeconds);
    // The multiplier scales walking only; TickInternal gets the time without it.
    MoveTowardsTarget(seconds * MovementSpeedMultiplier());
    TickInternal(seconds);
}

void Character::OnSpawned() {
    health->Reset();
    position = {0, 0};
    // Needs the position set just before, since the path is planned from the cell the worker
    // stands on.
    SetMoveTarget({0, 0}, false);
    disposables.Add(dayTimeController->IsDay()->Subscribe([this](bool isDay) { OnIsDayChanged(isDay); }));
    OnSpawnedInternal();
    isActive = true;
}

void Character::Dispose() {
    // A path still held here stays borrowed until the next SetMoveTarget or the destructor returns
    // it.
    isActive = false;
    disposables.Clear();
}

void Character::OnIsDayChanged(bool isDay) {
    if (isDay) return;
    SetMoveTarget({0, 0}, false);
    OnReturnAtNight();
}

void Character::SetMoveTarget(Mine::Cell target, bool stop) {
    moveTarget = target;
    stopBeforeTarget = stop;
    ReleasePath();
    currentPath = pathfinder->FindPath(CellOf(position), target);
    // Paths are stored from the target at index 0 to the start at the back, so walking counts
    // down. The path must hold at least one cell, or the unsigned index would wrap.
    currentPathIndex = currentPath->size() - 1;
}

void Character::ReleasePath() {
    if (const Mine::IMinePathfinder::Path* path = std::exchange(currentPath, nullptr)) pathfinder->ReturnPath(path);
}

void Character::MoveTowardsTarget(float seconds) {
    const float speed = config->MovementSpeed;
    while (seconds > 0.0f && currentPath != nullptr) {
        const Vector2 waypoint = WorldOf(currentPath->CellAt(currentPathIndex));
        const Vector2 toWaypoint = waypoint - position;
        const float distance = toWaypoint.Magnitude();
        const Vector2 direction = distance <= DirectionThreshold ? Vector2{} : toWaypoint / distance;
        // With speed 2 and 0.5 s left the reach is 1 cell; a waypoint 0.6 away is reached, costs
        // 0.3 s, and the other 0.2 s carry on to the next one.
        if (distance - seconds * speed <= WaypointThreshold) {
            position = waypoint;
            seconds -= distance / speed;
            const std::size_t reached = currentPathIndex;
            // Index 1 is the cell next to the target, so a worker told to stop before it ends
            // there.
            if (reached == 0 || (stopBeforeTarget && reached <= 1)) {
                ReleasePath();
            } else {
                --currentPathIndex;
            }
        } else {
            position = position + direction * (seconds * speed);
            seconds = 0.0f;
        }
    }
}

}  // namespace Halvex::Cragwight::Characters
