#pragma once

#include <memory>

#include "core/ticks/ITickable.h"
#include "game/characters/ICharacter.h"
#include "game/day_time/IDayTimeController.h"
#include "game/defence/health/HealthController.h"
#include "game/mine/IMinePathfinder.h"
#include "platform/reactive/CompositeDisposable.h"
#include "toolkit/pipelines/IProcessingPipeline.h"

namespace Halvex::Cragwight::Characters {

// A walker of the mine: it follows a path of the path finder at its speed and
// walks home to the surface cell at night.
//
// Its clock is the frame time passed through its speed pipeline: a speed bonus
// makes everything the worker does faster, walking and working alike. Surplus
// time after reaching a waypoint carries on towards the next one, so the speed
// is exact across corners. A pooled worker stays registered as a tickable and
// does nothing until it is spawned again.
class Character : public virtual ICharacter, public Ticks::ITickable {
public:
    using Pipeline = ProcessingPipelines::IProcessingPipeline<float>;

    // Below this distance a waypoint gives no direction.
    static constexpr float DirectionThreshold = 0.00001f;
    // A step that ends this close to its waypoint reaches it.
    static constexpr float WaypointThreshold = 0.001f;

    Character(std::shared_ptr<const CharacterConfig> config, std::shared_ptr<Mine::IMinePathfinder> pathfinder,
              std::shared_ptr<Pipeline> speedPipeline, DayTime::DayTimeControllerPtr dayTimeController);
    ~Character() override;

    const std::shared_ptr<const CharacterConfig>& Config() const override { return config; }
    Platform::Engine::Vector2 Position() const override { return position; }
    const Health::HealthControllerPtr& Health() const override { return health; }

    void Tick(float deltaTimeInSeconds) override;
    // Inactive; the day subscription ends.
    void Dispose() override;

    bool IsActive() const { return isActive; }
    Mine::Cell MoveTarget() const { return moveTarget; }
    // Whether a path is being walked.
    bool IsWalking() const { return currentPath != nullptr; }

    // The cell a worker stands on for planning: each coordinate rounded to the
    // nearest integer, halves to the even one.
    static Mine::Cell CellOf(Platform::Engine::Vector2 position);

protected:
    // Full health at (0, 0) with a one-cell path there; the day subscription
    // (at night the worker is sent home at once); OnSpawnedInternal; active.
    void OnSpawned();
    // Gives the current path back and plans one from the worker's cell.
    // The path finder's error is not caught: targets are always reachable.
    void SetMoveTarget(Mine::Cell target, bool stopBeforeTarget);
    void SetPosition(Platform::Engine::Vector2 value) { position = value; }
    const DayTime::DayTimeControllerPtr& DayTimeController() const { return dayTimeController; }

    virtual float MovementSpeedMultiplier() const { return 1.0f; }
    virtual void TickInternal(float deltaTimeInSeconds) = 0;
    virtual void OnSpawnedInternal() = 0;
    virtual void OnReturnAtNight() = 0;

private:
    void OnIsDayChanged(bool isDay);
    void MoveTowardsTarget(float seconds);
    void ReleasePath();

    std::shared_ptr<Mine::IMinePathfinder> pathfinder;
    std::shared_ptr<Pipeline> speedPipeline;
    DayTime::DayTimeControllerPtr dayTimeController;
    std::shared_ptr<const CharacterConfig> config;
    Platform::Engine::Vector2 position{};
    bool stopBeforeTarget = false;
    Mine::Cell moveTarget{};
    Health::HealthControllerPtr health;
    const Mine::IMinePathfinder::Path* currentPath = nullptr;
    std::size_t currentPathIndex = 0;
    Platform::Reactive::CompositeDisposable disposables;
    bool isActive = false;
};

}  // namespace Halvex::Cragwight::Characters
