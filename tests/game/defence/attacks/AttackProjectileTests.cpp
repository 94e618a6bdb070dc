/*
 * Checks how a projectile spends its hits and how its factory reuses it. Each test gets
 * projectiles from a real factory bound in a container, with a settable gun as the source. Hits
 * and disposal both end in the pool kept for the source's attack id, which the tests read through
 * the pooled count and the active flag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "game/defence/attacks/AttackProjectileFactory.h"
#include "tests/game/defence/attacks/AttackTestDoubles.h"

namespace Halvex::Cragwight::Attacks::Testing {
namespace {

struct AttackProjectileTests : ::testing::Test {
    // Declared before the factory because members are initialized in declaration order and the
    // factory's initializer already calls Bind on it.
    Halvex::Bootstrapping::BootstrappingContainer container;
    std::shared_ptr<AttackProjectileFactory> factory =
        container.Bind<AttackProjectileFactory>(std::make_shared<AttackProjectileFactory>());
    std::shared_ptr<TestSource> source = std::make_shared<TestSource>();
};

// Pierce 1: two targets take the damage, then the projectile goes back to
// the pool of its attack id and a later hit does nothing.
TEST_F(AttackProjectileTests, APierceOfOneHitsTwoTargetsThenReturnsToItsPool) {
    source->damage = 3;
    // The pierce amount counts the targets passed through before the last one, so 1 allows two
    // hits, each taking 3 from 10 and leaving 7.
    source->pierceAmount = 1;
    TestTarget a({0, 0}), b({1, 0}), c({2, 0});
    AttackProjectilePtr projectile = factory->Create({0, 0}, {1, 0}, source);
    ASSERT_TRUE(projectile->IsActive()->Value());

    projectile->Hit(a);
    EXPECT_TRUE(projectile->IsActive()->Value());
    projectile->Hit(b);
    EXPECT_FALSE(projectile->IsActive()->Value());
    projectile->Hit(c);

    EXPECT_FLOAT_EQ(a.health->Health()->Value(), 7);
    EXPECT_FLOAT_EQ(b.health->Health()->Value(), 7);
    EXPECT_FLOAT_EQ(c.health->Health()->Value(), 10);
    EXPECT_EQ(factory->PooledCount("Gun"), 1u);
}

TEST_F(AttackProjectileTests, APooledProjectileIsSpawnedAgainWithItsNewShot) {
    AttackProjectilePtr first = factory->Create({0, 0}, {1, 0}, source);
    first->Dispose();
    first->Dispose();  // already back: nothing more
    EXPECT_EQ(factory->PooledCount("Gun"), 1u);

    // Both arguments differ from the first shot's, so a value left over from the earlier flight
    // would show in the checks below.
    AttackProjectilePtr second = factory->Create({4, 5}, {0, 2}, source);
    EXPECT_EQ(second, first);
    EXPECT_EQ(factory->PooledCount("Gun"), 0u);
    EXPECT_EQ(second->SourcePosition(), (Vector2{4, 5}));
    EXPECT_EQ(second->Velocity(), (Vector2{0, 2}));
    EXPECT_TRUE(second->IsActive()->Value());

    auto other = std::make_shared<TestSource>();
    other->attackId = "Cannon";
    EXPECT_NE(factory->Create({0, 0}, {1, 0}, other), first);
}

}  // namespace
}  // namespace Halvex::Cragwight::Attacks::Testing
