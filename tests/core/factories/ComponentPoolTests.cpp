/*
 * Checks how ComponentPool builds instances of a template, takes them back and hands them out
 * again. The fixture registers the template; the tests make pools from it and read two counters,
 * PooledCount for idle instances and InstantiatedCount for those ever built. Prewarming is spread
 * over frames, so its tests move it on with engine.Step and look at the pool between steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/factories/ComponentPool.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/Transform.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Halvex::Factories::ComponentPool;
using namespace Platform::Engine;

class Coin : public Component {};

class ComponentPoolTest : public ::testing::Test, protected Testing::EngineFixture {
protected:
    // Runs as a member initializer, which works because the engine belongs to a base class and so
    // exists first.
    std::shared_ptr<const ObjectTemplate> coin = SceneSystem::Of(engine).RegisterTemplate("Coin", [](GameObject& root) {
        root.AddComponent<Transform>();
        root.AddComponent<Coin>();
    });

    static GameObject& Holder(const ComponentPool<Coin>& pool) { return pool.PoolParent()->GetGameObject(); }
};

TEST_F(ComponentPoolTest, TheHolderSurvivesSceneLoadsUnderTheTemplateNameWithPool) {
    ComponentPool<Coin> pool(coin, 3);
    GameObject& holder = Holder(pool);
    EXPECT_EQ(holder.Name(), "Coin Pool");
    EXPECT_EQ(SceneSystem::Of(engine).SceneOf(holder), SceneSystem::Of(engine).PersistentScene());
    EXPECT_FALSE(pool.HasPooledInstances());
    EXPECT_EQ(pool.InstantiatedCount(), 0);
}

TEST_F(ComponentPoolTest, AReturnedInstanceIsReusedAsItWasLeft) {
    ComponentPool<Coin> pool(coin, 3);
    Coin& made = pool.Create();
    EXPECT_EQ(made.GetGameObject().Parent(), &Holder(pool));
    EXPECT_TRUE(made.GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.InstantiatedCount(), 1);

    pool.Return(made);
    pool.Return(made);  // a second return does not let two users share it
    EXPECT_FALSE(made.GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.PooledCount(), 1u);

    // Taking the only idle instance empties the pool, so the further Create below has to build a
    // second one.
    Coin& reused = pool.Create();
    EXPECT_EQ(&reused, &made);
    EXPECT_FALSE(reused.GetGameObject().ActiveSelf());  // activating it is the caller's
    EXPECT_EQ(pool.InstantiatedCount(), 1);
    EXPECT_NE(&pool.Create(), &made);
    EXPECT_EQ(pool.InstantiatedCount(), 2);
}

TEST_F(ComponentPoolTest, WithADespawnPositionReturnedInstancesStayActiveThere) {
    ComponentPool<Coin> pool(coin, 1, Vector3{100, -50, 0});
    Coin& made = pool.Create();
    pool.Return(made);
    EXPECT_TRUE(made.GetGameObject().ActiveSelf());
    EXPECT_EQ(made.GetComponent<Transform>()->Position(), (Vector3{100, -50, 0}));
    EXPECT_TRUE(pool.HasPooledInstances());
}

TEST_F(ComponentPoolTest, InstancesDestroyedByOthersDropOutOfThePool) {
    ComponentPool<Coin> pool(coin, 1);
    Coin& made = pool.Create();
    pool.Return(made);
    // Destroys the idle instance without telling the pool. It no longer counts as idle, but the
    // built count does not go down: it stays 1 and the next Create raises it to 2.
    engine.DestroyImmediate(made.GetGameObject());
    EXPECT_FALSE(pool.HasPooledInstances());
    EXPECT_EQ(pool.InstantiatedCount(), 1);
    pool.Create();
    EXPECT_EQ(pool.InstantiatedCount(), 2);
}

// Prewarming: the idle count after the call and after each frame.
TEST_F(ComponentPoolTest, PrewarmingMakesEqualBatchesPerFrameAndCompletesAFrameAfterTheLast) {
    // The batch is size divided by frames, rounded down but at least 1, and the first is built
    // within the call. 12 over 5 gives 2, hence six batches and completion at frame 6; 3 over 5
    // gives 1, hence three batches and completion at frame 3.
    const struct {
        int size;
        int frames;
        std::vector<std::size_t> idleAfterEachFrame;  // [0] is at the call
        int completesAfterFrames;
    } cases[] = {
        {20, 5, {4, 8, 12, 16, 20, 20}, 5},
        {12, 5, {2, 4, 6, 8, 10, 12, 12}, 6},
        {3, 5, {1, 2, 3, 3}, 3},
        {4, 0, {4, 4}, 1},   // no frames: everything at once
        {4, -2, {4, 4}, 1},  // likewise
        {0, 5, {0}, 0},      // nothing to make: completed at the call
        {0, 0, {0}, 0},
    };
    for (const auto& entry : cases) {
        ComponentPool<Coin> pool(coin, entry.size);
        auto task = pool.InitializePool(entry.frames);
        for (std::size_t frame = 0; frame < entry.idleAfterEachFrame.size(); ++frame) {
            EXPECT_EQ(pool.PooledCount(), entry.idleAfterEachFrame[frame])
                << entry.size << " in " << entry.frames << ", frame " << frame;
            EXPECT_EQ(task.IsCompleted(), static_cast<int>(frame) >= entry.completesAfterFrames)
                << entry.size << " in " << entry.frames << ", frame " << frame;
            engine.Step(1.0f / 60.0f);
        }
        EXPECT_EQ(pool.InstantiatedCount(), entry.size);
        for (std::size_t i = 0; i < pool.PooledCount(); ++i) {
            EXPECT_FALSE(Holder(pool).Child(i).ActiveSelf());
        }
    }
}

TEST_F(ComponentPoolTest, InstancesTakenDuringPrewarmingAreMadeUpFor) {
    ComponentPool<Coin> pool(coin, 4);
    auto task = pool.InitializePool(2);  // 2 per frame
    // Leaves 1 of the 2 idle. The target is the idle count, not the number built: the next frame
    // brings 1 + 2 = 3, the one after adds only the missing 1, and 5 are built in total.
    pool.Create();
    engine.Step(0.1f);
    EXPECT_EQ(pool.PooledCount(), 3u);
    engine.Step(0.1f);
    EXPECT_EQ(pool.PooledCount(), 4u);
    EXPECT_FALSE(task.IsCompleted());
    engine.Step(0.1f);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(pool.InstantiatedCount(), 5);
}

TEST_F(ComponentPoolTest, APrewarmOutlivedByItsPoolEndsQuietly) {
    auto pool = std::make_unique<ComponentPool<Coin>>(coin, 10);
    auto task = pool->InitializePool(5);
    // The task is still waiting for its next frame when the pool goes. That frame ends it without
    // an error or a log entry.
    pool.reset();
    engine.Step(0.1f);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(log->Entries().empty());
}

}  // namespace
