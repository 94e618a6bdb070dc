#pragma once

#include <memory>

#include "core/lifecycle/IInitializable.h"
#include "game/characters/Character.h"
#include "game/characters/IMinerCharacter.h"
#include "game/levels/ILevelController.h"
#include "game/mine/IMineController.h"
#include "game/mine/IRockMineMarkerController.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/runtime/TimeSpan.h"

namespace Platform::Engine {
class Engine;
}

namespace Halvex::Cragwight::Characters {

// Walks to a marked rock that can be dug, stops on the cell next to it and
// hits it at its mining rate, at most once a tick, until it breaks.
//
// High-priority marks win over default marks unless a default mark is more
// than a thousand times nearer, and idle rocks are preferred so that miners
// spread over different rocks. Mark changes made by day reach the miner
// through a 0.5 s sample of game time that starts when it subscribes (at every
// spawn): at a boundary with at least one change since the last one it plans
// again, once.
class MinerCharacter final : public Character,
                             public IMinerCharacter,
                             public IInitializable,
                             public std::enable_shared_from_this<MinerCharacter> {
public:
    static constexpr float MiningRange = 1.05f;
    static constexpr Platform::Runtime::TimeSpan MarkChangeSampleInterval =
        Platform::Runtime::TimeSpan::FromTicks(500 * Platform::Runtime::TimeSpan::TicksPerMillisecond);

    MinerCharacter(std::shared_ptr<const MinerCharacterConfig> config,
                   std::shared_ptr<Mine::IMinePathfinder> pathfinder, std::shared_ptr<Pipeline> speedPipeline,
                   DayTime::DayTimeControllerPtr dayTimeController, Mine::MineControllerPtr mineController,
                   Mine::RockMineMarkerControllerPtr markerController, Levels::LevelControllerPtr levelController);

    void OnSpawned(ReturnToPool returnToPool) override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<float> AttackProgress() const override { return attackProgress; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<Mine::RockPtr> TargetRock() const override { return targetRock; }

    // Its own subscriptions, made at every spawn: the level reset and the
    // sampled mark changes.
    void Initialize() override;
    // Back to the pool; its subscriptions end.
    void Dispose() override;

    // The best rock to dig now, or null (see the class comment).
    Mine::RockPtr GetNextRockTarget(bool ignoreNonIdleRocks) const;

protected:
    void TickInternal(float deltaTimeInSeconds) override;
    void OnSpawnedInternal() override;
    void OnReturnAtNight() override;

private:
    void TickMine(float deltaTimeInSeconds);
    void OnMarkedRocksChanged();
    void OnFrame();
    void SetTarget(Mine::RockPtr rock) { targetRock->SetValue(std::move(rock)); }
    bool IsDay() const;

    std::shared_ptr<const MinerCharacterConfig> config;
    Mine::MineControllerPtr mineController;
    Mine::RockMineMarkerControllerPtr markerController;
    Levels::LevelControllerPtr levelController;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<Mine::RockPtr>> targetRock;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<float>> timeSinceLastMine;
    ReturnToPool returnToPool;
    Platform::Reactive::CompositeDisposable disposables;
    std::shared_ptr<Platform::Reactive::ReadOnlyReactiveProperty<float>> attackProgress;
    // The sample of mark changes.
    Platform::Engine::Engine* engine = nullptr;
    Platform::Runtime::TimeSpan sampleElapsed;
    bool markChangePending = false;
};

}  // namespace Halvex::Cragwight::Characters
