#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/defence/attacks/AttackController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/ReactiveProperty.h"
#include "tests/game/defence/attacks/AttackTestDoubles.h"

namespace Halvex::Cragwight::Attacks::Testing {
namespace {

using Origin = AttackController::BulletOrigin;
using OriginValue = Platform::Engine::Handle<Platform::Engine::Transform>;

struct AttackControllerTests : ::testing::Test {
    std::shared_ptr<AttackTargetSet> targets = std::make_shared<AttackTargetSet>();
    std::shared_ptr<TestSource> source = std::make_shared<TestSource>();
    std::shared_ptr<RecordingProjectiles> projectiles = std::make_shared<RecordingProjectiles>();

    std::shared_ptr<TestTarget> AddTarget(Vector2 position, float health = 10) {
        auto target = std::make_shared<TestTarget>(position, health);
        targets->Add(target);
        return target;
    }

    AttackController MakeController(std::vector<Origin> origins = {nullptr}) {
        return AttackController(projectiles, AttackTargetView(targets, AttackTargetType::Monster), source,
                                std::move(origins));
    }
};

// Two shots per second and ticks of 0.4 s: nothing, then one (0.8 leaves
// 0.3), then one (0.7 leaves 0.2); a single tick of 1.2 s holds two shots.
TEST_F(AttackControllerTests, TheShotTimerFiresEveryIntervalAndSeveralTimesInALongTick) {
    AddTarget({3, 0});
    AttackController controller = MakeController();
    const std::size_t expectedShots[] = {0, 1, 2};
    const float expectedTimer[] = {0.4f, 0.3f, 0.2f};
    for (int tick = 0; tick < 3; ++tick) {
        controller.Tick(0.4f);
        EXPECT_EQ(projectiles->shots.size(), expectedShots[tick]) << "tick " << tick;
        EXPECT_NEAR(controller.TimeSinceLastAttack(), expectedTimer[tick], 1e-5f) << "tick " << tick;
    }

    AttackController fresh = MakeController();
    projectiles->shots.clear();
    fresh.Tick(1.2f);
    EXPECT_EQ(projectiles->shots.size(), 2u);
}

TEST_F(AttackControllerTests, AimsAtTheNearestLiveTargetFirstMetOnATie) {
    auto far = AddTarget({0, 8});
    auto tieA = AddTarget({3, 0});
    auto tieB = AddTarget({-3, 0});
    auto dead = AddTarget({1, 0}, 0);
    AttackController controller = MakeController();

    controller.Tick(0.1f);
    EXPECT_EQ(controller.Target(), tieA);

    tieA->health->Damage(100);
    controller.Tick(0.1f);
    EXPECT_EQ(controller.Target(), tieB);
    (void)far;
    (void)dead;
}

// The lead: three refinements of the projectile's travel time, so the shot
// flies to where a target of constant velocity will be.
TEST_F(AttackControllerTests, LeadsAMovingTarget) {
    auto target = AddTarget({6, 0});
    target->velocity = {0, 2};
    source->projectileSpeed = 10;
    AttackController controller = MakeController();

    controller.Tick(0.5f);

    ASSERT_EQ(projectiles->shots.size(), 1u);
    const Vector2 velocity = projectiles->shots[0].velocity;
    EXPECT_NEAR(velocity.Magnitude(), 10, 1e-4f);
    // Where the shot meets the target's path: aim = P + t V with t = |aim| / speed.
    const float t = 6.0f / std::sqrt(100.0f - 4.0f);
    const Vector2 meet{6, 2 * t};
    const Vector2 direction = velocity / 10;
    EXPECT_NEAR(direction.x, meet.x / meet.Magnitude(), 1e-3f);
    EXPECT_NEAR(direction.y, meet.y / meet.Magnitude(), 1e-3f);
}

// One projectile per origin, all parallel (the direction comes from the
// source's position); an origin without a transform fires from the point
// of the one before (the source's own position for the first).
TEST_F(AttackControllerTests, FiresOneParallelProjectilePerOrigin) {
    Platform::Engine::Engine engine(Platform::Engine::EngineSettings{.LogToStandardError = false});
    auto& muzzle = engine.CreateGameObject("Muzzle").AddComponent<Platform::Engine::Transform>();
    muzzle.SetPosition({1, 2, 0});
    auto empty = std::make_shared<Platform::Reactive::ReactiveProperty<OriginValue>>();
    auto held = std::make_shared<Platform::Reactive::ReactiveProperty<OriginValue>>(OriginValue(muzzle));
    source->position = {0, 5};
    AddTarget({0, 0});
    AttackController controller = MakeController({empty, held, empty});

    controller.Tick(0.5f);

    ASSERT_EQ(projectiles->shots.size(), 3u);
    EXPECT_EQ(projectiles->shots[0].position, (Vector2{0, 5}));
    EXPECT_EQ(projectiles->shots[1].position, (Vector2{1, 2}));
    EXPECT_EQ(projectiles->shots[2].position, (Vector2{1, 2}));
    for (const auto& shot : projectiles->shots) EXPECT_EQ(shot.velocity, (Vector2{0, -10}));
}

// The only live target lies 1 unit beyond the range: it is chosen every tick
// (for the presenters to aim) but never shot, however long the tick.
TEST_F(AttackControllerTests, NeverShootsATargetOutOfRange) {
    auto target = AddTarget({11, 0});
    AttackController controller = MakeController();

    for (float dt : {0.4f, 0.5f, 1.2f, 3.0f}) {
        controller.Tick(dt);
        EXPECT_EQ(controller.Target(), target);
    }
    EXPECT_TRUE(projectiles->shots.empty());

    // In range, the cadence goes on from what the dropped shots left, no burst.
    target->position = {9, 0};
    controller.Tick(0.5f);
    EXPECT_EQ(projectiles->shots.size(), 1u);
}

TEST_F(AttackControllerTests, ARateThatIsNotPositiveNeverFires) {
    AddTarget({1, 0});
    source->attacksPerSecond = 0;
    AttackController controller = MakeController();
    controller.Tick(10);
    source->attacksPerSecond = -1;
    controller.Tick(10);
    EXPECT_TRUE(projectiles->shots.empty());
}

}  // namespace
}  // namespace Halvex::Cragwight::Attacks::Testing
