/*
 * Checks a monster's way from its spawn point to the base, its single impact, and its reuse by the
 * factory. The movement tests drive one monster by hand with chosen tick lengths and compare exact
 * positions. The factory test goes through a container instead, and watches the target set and the
 * tick list as a monster is created, disposed and created again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "core/ticks/CompositeTickable.h"
#include "game/defence/enemies/Enemy.h"
#include "game/defence/enemies/EnemyFactory.h"
#include "game/defence/health/HealthController.h"
#include "game/ids/InjectionIds.h"
#include "tests/game/fixture/StandInBase.h"

namespace Halvex::Cragwight::Enemies {
namespace {

using Platform::Engine::Vector2;

using Base = Testing::StandInBase;

// The numbers below carry the expected values: speed 2 moves a monster 2 units per second, and an
// impact takes 5 from the base.
std::shared_ptr<EnemyConfig> Fast() {
    auto config = std::make_shared<EnemyConfig>();
    config->Id = "Fast";
    config->Health = 6;
    config->MovementSpeed = 2;
    config->ImpactRange = 0.8f;
    config->ImpactDamage = 5;
    return config;
}

struct EnemyTests : ::testing::Test {
    std::shared_ptr<Base> base = std::make_shared<Base>();
    std::shared_ptr<Enemy> monster = std::make_shared<Enemy>(Fast(), base);
};

// The height that decides the direction is the one before the step. At 9 the monster is exactly 4
// above the base at 5, which is not less than 4, so the next half second still goes straight down
// to 8.
TEST_F(EnemyTests, FallsStraightDownThenFliesAtTheBaseOnceLessThanFourUnitsAbove) {
    monster->OnSpawned({3, 15}, nullptr);

    monster->Tick(1);
    EXPECT_EQ(monster->Position(), (Vector2{3, 13}));
    EXPECT_EQ(monster->Velocity(), (Vector2{0, -2}));

    monster->Tick(2);  // 9, still 4 above: straight down
    EXPECT_EQ(monster->Position(), (Vector2{3, 9}));

    monster->Tick(0.5f);  // 8: 3 above, now it heads for the base
    const Vector2 before = monster->Position();
    EXPECT_EQ(before, (Vector2{3, 8}));
    monster->Tick(0.5f);
    // From (3, 8) the way to (0, 5) is (-3, -3), about 4.243 long; scaled to speed 2 this gives
    // roughly (-1.414, -1.414).
    const Vector2 expectedVelocity = (Vector2{0, 5} - before) / Vector2::Distance(Vector2{0, 5}, before) * 2.0f;
    EXPECT_NEAR(monster->Velocity().x, expectedVelocity.x, 1e-6f);
    EXPECT_NEAR(monster->Velocity().y, expectedVelocity.y, 1e-6f);
}

TEST_F(EnemyTests, RamsTheBaseOnceAndDiesInTheSameTickAndADeadMonsterDoesNotMove) {
    monster->OnSpawned({0, 6}, nullptr);

    // It starts 1 unit away, outside the range of 0.8, so an impact in this very tick needs the
    // move to come before the range check.
    monster->Tick(0.25f);  // 0.5 above the base: within the impact range

    EXPECT_FLOAT_EQ(base->health->Health()->Value(), 95);
    EXPECT_TRUE(monster->HealthController()->IsDead());
    const Vector2 where = monster->Position();
    monster->Tick(1);
    EXPECT_EQ(monster->Position(), where);
    EXPECT_FLOAT_EQ(base->health->Health()->Value(), 95);
}

TEST(EnemyFactoryTests, APooledMonsterLeavesTheAttackTargetsAndComesBackWithFullHealth) {
    Halvex::Bootstrapping::BootstrappingContainer container;
    auto base = std::make_shared<Base>();
    container.Bind<Attacks::IAttackTarget>(base, InjectionIds::PlayerBaseAttackTarget);
    // Bound under the same id that Create is given below, which is how the factory's monsters are
    // told apart by kind.
    container.Bind<EnemyConfig>(Fast(), "Fast");
    auto targets = std::make_shared<Attacks::AttackTargetSet>();
    auto factory = container.Bind<EnemyFactory>(std::make_shared<EnemyFactory>(targets));
    auto ticks = container.Get<Ticks::CompositeTickable>();

    EnemyPtr first = factory->Create("Fast", {1, 20});
    EXPECT_TRUE(targets->Contains(first));
    EXPECT_EQ(ticks->Count(), 1u);
    // Leaves 6 - 100 = -94, so the full 6 expected after the second Create can only come from a
    // reset on reuse.
    first->HealthController()->Damage(100);
    first->Dispose();
    EXPECT_FALSE(targets->Contains(first));
    EXPECT_EQ(factory->PooledCount("Fast"), 1u);

    EnemyPtr again = factory->Create("Fast", {-2, 30});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(targets->Contains(again));
    EXPECT_EQ(again->Position(), (Vector2{-2, 30}));
    EXPECT_FLOAT_EQ(again->HealthController()->Health()->Value(), 6);
    EXPECT_EQ(ticks->Count(), 1u);  // registered once, for the whole run
}

}  // namespace
}  // namespace Halvex::Cragwight::Enemies
