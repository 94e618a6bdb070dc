/*
 * Checks the accounting of icons in flight, first on the controller with a hand-driven consumer,
 * then with the real presenter and a particle system. A burst raises the outstanding count and is
 * handed to the first consumer, whose own total rises with it. When that total falls, the
 * controller pays the difference off its pending bursts, oldest first, and completes the task of
 * each one that reaches zero. Particle collisions cause that fall in the presenter tests, and an
 * emptied system or a disabled presenter settles whatever is left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/particles/ParticleSystem.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/Task.h"
#include "scenes_ui/flying_icons/FlyingIconsController.h"
#include "scenes_ui/flying_icons/FlyingIconsControllerReactiveAsset.h"
#include "scenes_ui/flying_icons/FlyingIconsPresenter.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Halvex::FlyingIcons::FlyingIconsController;
using Halvex::FlyingIcons::FlyingIconsControllerReactiveAsset;
using Halvex::FlyingIcons::FlyingIconsPresenter;
using Halvex::FlyingIcons::IFlyingIconsBurstConsumer;
using Platform::Engine::Vector3;
using Platform::Tasks::Task;

// A consumer whose total in flight the test sets by hand.
class FakeConsumer final : public IFlyingIconsBurstConsumer {
public:
    // Raises the total within the call, as a consumer taking on the whole burst; the controller
    // sees later drops in it as icons landing.
    void Burst(Vector3, std::int32_t count, std::int32_t) override {
        bursts.push_back(count);
        total.SetValue(total.Value() + static_cast<float>(count));
    }
    Platform::Reactive::IReadOnlyReactiveProperty<float>& TotalOutstandingCount() override { return total; }
    void Land(float worth) { total.SetValue(total.Value() - worth); }

    Platform::Reactive::ReactiveProperty<float> total{0.0f};
    std::vector<int> bursts;
};

// A burst with nobody to show it must not leave a caller waiting, so its task comes back already
// completed and nothing is recorded as pending.
TEST(FlyingIconsController, WithoutAConsumerNothingFlies) {
    FlyingIconsController controller;
    controller.Burst({}, 100, 0);
    Task<void> task = controller.BurstAsync({}, 100, 0);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(controller.OutstandingCount().Value(), 0);
    EXPECT_EQ(controller.PendingBurstCount(), 0u);
}

// The pending list stops at eleven entries. The twelfth burst is merged into the entry at index
// 10, which then holds 10 + 10 = 20, and its caller gets the same task as the eleventh.
TEST(FlyingIconsController, BurstsBeyondElevenShareTheNewestAndPayDownOldestFirst) {
    FlyingIconsController controller;
    FakeConsumer consumer;
    controller.AddConsumer(consumer);
    std::vector<Task<void>> tasks;
    for (int i = 0; i < 12; ++i) tasks.push_back(controller.BurstAsync({}, 10, 0));
    EXPECT_EQ(controller.PendingBurstCount(), 11u);
    EXPECT_EQ(controller.PendingOutstandingCount(10), 20);
    EXPECT_EQ(controller.OutstandingCount().Value(), 120);
    EXPECT_TRUE(tasks[11] == tasks[10]);

    // Pays ten entries of 10 exactly. The shared entry keeps its 20, so neither of its two callers
    // is released yet.
    consumer.Land(100);
    EXPECT_EQ(controller.OutstandingCount().Value(), 20);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(tasks[i].IsCompleted()) << i;
    EXPECT_FALSE(tasks[10].IsCompleted());
    consumer.Land(20);
    EXPECT_TRUE(tasks[11].IsCompleted());
    EXPECT_EQ(controller.PendingBurstCount(), 0u);
}

TEST(FlyingIconsController, PayingDownCarriesTheSurplusToTheNextBurst) {
    FlyingIconsController controller;
    FakeConsumer consumer;
    controller.AddConsumer(consumer);
    Task<void> three = controller.BurstAsync({}, 3, 0);
    Task<void> five = controller.BurstAsync({}, 5, 0);
    // 3 of the 4 finish the first burst and the remaining 1 goes to the second, leaving it 4. A
    // paid burst leaves the list, so index 0 now means the burst of 5.
    consumer.Land(4);
    EXPECT_TRUE(three.IsCompleted());
    EXPECT_FALSE(five.IsCompleted());
    EXPECT_EQ(controller.PendingOutstandingCount(0), 4);

    Task<void> ten = controller.BurstAsync({}, 10, 0);
    consumer.Land(4);  // the 5-burst's last 4
    EXPECT_TRUE(five.IsCompleted());
    // The new burst is now the oldest and goes from 10 to 6.
    consumer.Land(4);
    EXPECT_EQ(controller.PendingOutstandingCount(0), 6);
    EXPECT_FALSE(ten.IsCompleted());
    EXPECT_EQ(controller.OutstandingCount().Value(), 6);
}

// Consumers are served in the order they were added, and only the first gets the burst; the
// second's total stays 0 throughout.
TEST(FlyingIconsController, RemovingTheFirstConsumerFollowsTheNextOrPaysEverything) {
    FlyingIconsController controller;
    FakeConsumer first;
    FakeConsumer second;
    controller.AddConsumer(first);
    controller.AddConsumer(second);
    Task<void> task = controller.BurstAsync({}, 8, 0);
    EXPECT_EQ(first.bursts, std::vector<int>{8});
    EXPECT_TRUE(second.bursts.empty());
    controller.RemoveConsumer(second);  // not the first: nothing else happens
    EXPECT_EQ(controller.OutstandingCount().Value(), 8);
    // The consumer's own total still reads 8 here. It is the removal that settles the burst, so
    // its caller is not left waiting on a consumer that has gone.
    controller.RemoveConsumer(first);  // none left: pays out as a total of 0
    EXPECT_EQ(controller.OutstandingCount().Value(), 0);
    EXPECT_TRUE(task.IsCompleted());
}

// A presenter with its particle system, serving a controller through its
// asset, as a scene builder would wire them.
struct PresenterFixture : Platform::Engine::Testing::EngineFixture {
    std::shared_ptr<FlyingIconsController> controller = std::make_shared<FlyingIconsController>();
    std::shared_ptr<FlyingIconsControllerReactiveAsset> asset = [this] {
        auto created = std::make_shared<FlyingIconsControllerReactiveAsset>();
        created->ResetValue();
        created->SetValue(controller);
        return created;
    }();
    // Inactive while the components are added, so the presenter does not enable before the
    // constructor has set its references.
    Platform::Engine::GameObject& object = [this]() -> Platform::Engine::GameObject& {
        auto& created = engine.CreateGameObject("FlyingIcons");
        created.SetActive(false);
        return created;
    }();
    Platform::Engine::GameObject& counter = engine.CreateGameObject("Counter");
    Platform::Engine::ParticleSystem& particles = object.AddComponent<Platform::Engine::ParticleSystem>();
    FlyingIconsPresenter& presenter = object.AddComponent<FlyingIconsPresenter>();

    // A duration of 0 makes a burst emit at once, and a lifetime of 100 s keeps the particles
    // alive until a test reports their collisions. Activation comes last because enabling the
    // presenter is what registers it with the controller.
    PresenterFixture() {
        engine.Time().SetTargetFrameRate(60);
        particles.main.duration = 0;
        particles.main.startLifetime = 100;
        presenter.controller = asset;
        presenter.particles = particles;
        presenter.maxParticleCountPerBurst = 50;
        object.SetActive(true);
    }
    // What an on-screen counter would show: the amount already credited less what is still flying.
    int Counter(int inventoryAmount) const { return inventoryAmount - controller->OutstandingCount().Value(); }
};

TEST(FlyingIconsPresenter, ACounterClimbsAsIconsLandAndReachesTheFullAmountWithTheLast) {
    PresenterFixture f;
    const int inventory = 1000;  // credited at once
    // 200 units exceed the limit of 50 particles, so each particle carries 200 / 50 = 4.
    Task<void> landed = f.controller->BurstAsync({3, 4, 0}, 200, 0);
    EXPECT_EQ(f.particles.ParticleCount(), 50);
    EXPECT_FLOAT_EQ(f.presenter.CountPerParticle(), 4);
    EXPECT_EQ(f.particles.shape.position, (Vector3{3, 4, 0}));
    EXPECT_EQ(f.Counter(inventory), 800);

    // 13 hits at 4 each land 52, leaving 148 in flight.
    f.particles.ReportCollision(f.counter, 13);
    EXPECT_EQ(f.controller->OutstandingCount().Value(), 148);
    EXPECT_EQ(f.Counter(inventory), 852);
    // That makes 49 particles and 196 units. The last particle still holds 4, so the task must
    // stay open.
    f.particles.ReportCollision(f.counter, 36);
    EXPECT_FALSE(landed.IsCompleted());
    EXPECT_EQ(f.Counter(inventory), 996);
    f.particles.ReportCollision(f.counter, 1);
    EXPECT_EQ(f.Counter(inventory), inventory);
    EXPECT_TRUE(landed.IsCompleted());
}

// Below the limit a particle is worth one unit. The second burst's own cap of 5 takes precedence
// over the presenter's 50, so 30 units fly as 5 particles worth 6, and the system holds 7 + 5 =
// 12. CountPerParticle reports the latest burst.
TEST(FlyingIconsPresenter, SmallBurstsFlyOneParticlePerUnit) {
    PresenterFixture f;
    f.controller->Burst({}, 7, 0);
    EXPECT_EQ(f.particles.ParticleCount(), 7);
    EXPECT_FLOAT_EQ(f.presenter.CountPerParticle(), 1);
    f.controller->Burst({}, 30, 5);  // a caller's cap
    EXPECT_EQ(f.particles.ParticleCount(), 12);
    EXPECT_FLOAT_EQ(f.presenter.CountPerParticle(), 6);
}

// The duration is turned into frames through the target frame rate. 50 particles over 60 frames
// come to less than one a frame, and they are expected together on the sixtieth.
TEST(FlyingIconsPresenter, EmissionSpreadsOverTheDurationsFrames) {
    PresenterFixture f;
    f.particles.main.duration = 1;  // 60 frames at 60 per second
    f.controller->Burst({}, 50, 0);
    for (int frame = 0; frame < 59; ++frame) {
        f.engine.Step(1.0f / 60);
        ASSERT_EQ(f.particles.ParticleCount(), 0) << frame;
    }
    f.engine.Step(1.0f / 60);
    EXPECT_EQ(f.particles.ParticleCount(), 50);

    f.controller->Burst({}, 1, 0);  // one particle: at once, whatever the frames
    EXPECT_EQ(f.particles.ParticleCount(), 51);
}

TEST(FlyingIconsPresenter, DisablingPaysOutEverythingInFlight) {
    PresenterFixture f;
    Task<void> first = f.controller->BurstAsync({}, 10, 0);
    Task<void> second = f.controller->BurstAsync({}, 20, 0);
    EXPECT_EQ(f.controller->OutstandingCount().Value(), 30);
    // No particle has hit anything, so both tasks can complete only through the presenter leaving
    // the controller.
    f.presenter.SetEnabled(false);
    EXPECT_EQ(f.controller->OutstandingCount().Value(), 0);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(f.controller->ConsumerCount(), 0u);
}

TEST(FlyingIconsPresenter, AnEmptySystemPaysOutEveryBurstAndLaterHitsWarn) {
    PresenterFixture f;
    // 0.05 s is three frames at 60 per second, so the five frames stepped below outlast these
    // particles.
    f.particles.main.startLifetime = 0.05f;  // gone before they land
    Task<void> early = f.controller->BurstAsync({}, 5, 0);
    // Changed between the bursts, so the second is still waiting to emit when the first one's
    // particles have died.
    f.particles.main.duration = 1;
    Task<void> late = f.controller->BurstAsync({}, 3, 0);  // emits only after 60 frames
    for (int frame = 0; frame < 5; ++frame) f.engine.Step(1.0f / 60);
    EXPECT_TRUE(early.IsCompleted());
    EXPECT_TRUE(late.IsCompleted());  // paid out with the first burst's routine
    EXPECT_EQ(f.controller->OutstandingCount().Value(), 0);

    // Lets the late particles survive once they appear. Their worth has already been paid out, so
    // hitting the counter must not pay it again.
    f.particles.main.startLifetime = 100;
    for (int frame = 0; frame < 60; ++frame) f.engine.Step(1.0f / 60);
    EXPECT_EQ(f.particles.ParticleCount(), 3);
    f.particles.ReportCollision(f.counter, 2);
    // Two hits with no worth left give one warning, and the outstanding count stays at 0 instead
    // of going negative.
    EXPECT_EQ(f.log->Messages(Platform::Engine::LogLevel::Warning),
              std::vector<std::string>{"No particle worth to dequeue"});
    EXPECT_EQ(f.controller->OutstandingCount().Value(), 0);
}

}  // namespace
