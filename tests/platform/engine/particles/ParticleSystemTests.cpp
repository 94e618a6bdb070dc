/*
 * Follows particles from emission to the end of their lifetime, where they count as hits on the
 * collision object, and checks the events readable during a report.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/particles/ParticleSystem.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ParticleCollisionEvent;
using Platform::Engine::ParticleSystem;

TEST(ParticleSystem, ParticlesThatArriveHitTheCollisionObjectInOneReportPerFrame) {
    Platform::Engine::Testing::EngineFixture f;
    GameObject& counter = f.engine.CreateGameObject("Counter");
    auto& particles = f.engine.CreateGameObject("Icons").AddComponent<ParticleSystem>();
    particles.main.startLifetime = 0.5f;
    particles.main.maxParticles = 4;
    particles.collisionObject = counter;

    std::vector<int> reports;
    std::vector<ParticleCollisionEvent> events;
    auto registration = particles.OnParticleCollision().Add([&](GameObject& other) {
        EXPECT_EQ(&other, &counter);
        // The events can be read only while a report is running; the return value is their number.
        reports.push_back(particles.GetCollisionEvents(other, events));
    });

    particles.Emit(3);
    particles.Emit(3);  // one more fits under the maximum
    EXPECT_EQ(particles.ParticleCount(), 4);
    f.engine.Step(0.25f);
    EXPECT_TRUE(reports.empty());
    // 0.25 + 0.25 reaches the lifetime of 0.5 exactly, so all four particles arrive in this frame
    // and share one report.
    f.engine.Step(0.25f);
    EXPECT_EQ(reports, std::vector<int>{4});
    EXPECT_FALSE(particles.IsAlive());
    EXPECT_EQ(particles.GetCollisionEvents(counter, events), 0);  // outside a report

    particles.Emit(2);
    // Asks for 5 hits with 2 particles alive, so 2 are reported. The handler runs inside the call,
    // without a frame step.
    EXPECT_EQ(particles.ReportCollision(counter, 5), 2);
    EXPECT_EQ(reports, (std::vector<int>{4, 2}));
}

}  // namespace
