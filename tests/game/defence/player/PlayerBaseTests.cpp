/*
 * Runs one player base through a single scenario on the shared level harness: it first meets a
 * player-type target, then monsters spawned at night, then a level reset after taking damage. The
 * base is built on the harness's own level and attack targets, so night spawns and resets reach it
 * through those shared objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/defence/attacks/AttackProjectileFactory.h"
#include "game/defence/player/PlayerBase.h"
#include "tests/game/levels/LevelTestHarness.h"

namespace Halvex::Cragwight::Player {
namespace {

using Levels::Testing::LevelTestHarness;
using Platform::Engine::Vector2;

std::shared_ptr<PlayerBaseConfig> BaseConfig() {
    auto config = std::make_shared<PlayerBaseConfig>();
    config->Health = 50;
    config->AttackConfig = Attacks::AttackConfig{
        .Id = "BaseCannon", .Damage = 3, .Range = 11, .AttacksPerSecond = 2, .ProjectileSpeed = 16, .PierceAmount = 0};
    return config;
}

TEST(PlayerBaseTests, ShootsOnlyMonstersAndHealsAtEveryLevelReset) {
    LevelTestHarness harness;
    auto projectiles =
        harness.container.Bind<Attacks::AttackProjectileFactory>(std::make_shared<Attacks::AttackProjectileFactory>());
    auto base = PlayerBase::Create(BaseConfig(), harness.level, harness.attackTargets, projectiles, {nullptr, nullptr});
    EXPECT_EQ(base->Position(), (Vector2{0, 5}));
    EXPECT_EQ(base->Type(), Attacks::AttackTargetType::Player);
    EXPECT_EQ(base->TargetType(), Attacks::AttackTargetType::Monster);
    EXPECT_EQ(base->AttackId(), "BaseCannon");

    // A player-type target next to the base is not aimed at.
    harness.attackTargets->Add(harness.base);
    base->Tick(1);
    EXPECT_EQ(base->AttackController()->Target(), nullptr);

    harness.Initialize();
    // Each pair is a height, then an x, which puts the monsters at (0, 16) and (0, 30). From the
    // base at (0, 5) the nearer one is exactly 11 away, equal to Range, so a target on the edge
    // still counts.
    harness.random->QueueFloats({16, 0, 30, 0});  // two monsters straight above the base
    harness.dayTime->DebugStartNight();
    base->Tick(0.5f);
    ASSERT_NE(base->AttackController()->Target(), nullptr);
    EXPECT_EQ(base->AttackController()->Target()->Position(), (Vector2{0, 16}));
    EXPECT_EQ(projectiles->PooledCount("BaseCannon"), 0u);

    // Leaves 30 of the 50 health, so the full value read below has to come from the reset.
    base->HealthController()->Damage(20);
    harness.level->DebugLevelReset();
    EXPECT_FLOAT_EQ(base->HealthController()->Health()->Value(), 50);
    base->Dispose();
}

}  // namespace
}  // namespace Halvex::Cragwight::Player
