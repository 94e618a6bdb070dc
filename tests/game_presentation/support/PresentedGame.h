#pragma once

#include <memory>

#include "core/reactive_assets/BasicReactiveAssets.h"
#include "game_presentation/reactive_assets/AttackReactiveAssets.h"
#include "game_presentation/reactive_assets/TurretReactiveAssets.h"
#include "platform/engine/GameObject.h"
#include "tests/game/fixture/GameFixture.h"

namespace Halvex::Cragwight::Testing {

// The slots the defence's scene objects use, made by the test and given to
// the fixture's container, which fills them as the start-up does.
struct PresentedGameSlots {
    std::shared_ptr<Turrets::AllTurretBulletOrigins> bulletOrigins;
    std::shared_ptr<Turrets::TurretCollectionControllerReactiveAsset> turrets;
    std::shared_ptr<Attacks::AttackTargetReactiveAsset> baseTarget;
    std::shared_ptr<ReactiveAssets::TransformReactiveAsset> baseMuzzleLeft;
    std::shared_ptr<ReactiveAssets::TransformReactiveAsset> baseMuzzleRight;
};

// A game fixture whose models have the game's presenters, bound as the
// start-up binds them: the worker templates under "Miner" and "Collector",
// a projectile template per attack id, a monster template per monster id and
// a turret template per turret id; and in a "Defence" object the base (its
// cannon publishing the two muzzles) and the six turret slots. Presenters
// fly every shot (the projectile presenters' physics), and nothing needs a
// renderer.
class PresentedGame {
public:
    static constexpr int TurretSlots = 6;

    explicit PresentedGame(GameFixtureSettings settings = {});

    GameFixture& Game() { return *game; }
    const PresentedGameSlots& Slots() const { return slots; }
    Platform::Engine::GameObject& Defence() const { return *defence; }

private:
    PresentedGameSlots slots;
    Platform::Engine::GameObject* defence = nullptr;
    std::unique_ptr<GameFixture> game;
};

}  // namespace Halvex::Cragwight::Testing
