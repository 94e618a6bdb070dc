/*
 * Checks overlap queries, ray casts and sphere casts against spheres and boxes whose distances can
 * be worked out by hand. Tests place colliders through the scene helpers, run a static Physics
 * query that fills a fixed buffer and returns a count, and compare the names of the colliders
 * found. The order of the names matters: overlaps are expected in enabling order, casts from
 * nearest to farthest. Two last tests cover refused collider settings and signed angles.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Vector3Math.h"
#include "platform/runtime/Exceptions.h"
#include "tests/platform/engine/physics/PhysicsScene.h"

namespace Platform::Engine {
namespace {

using Testing::PhysicsScene;

struct PhysicsTest : ::testing::Test, PhysicsScene {
    // Both buffers are reused by successive queries in a test, so just the first count entries
    // belong to the latest one.
    std::array<Collider*, 8> found{};
    std::array<RaycastHit, 8> hits{};

    // The room argument shortens the span to test small buffers. It must not exceed 8, the size of
    // found, because the span is built from a bare pointer.
    std::vector<std::string> Overlap(Vector3 position, float radius, int mask = Physics::AllLayers,
                                     std::size_t room = 8) {
        int count = Physics::OverlapSphereNonAlloc(position, radius, std::span(found.data(), room), mask);
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(found[i]->Name());
        return names;
    }
    // Reads the hits left by the latest cast. A cast may be written directly as the argument,
    // since it runs before this body does.
    std::vector<std::string> Names(int count) const {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(hits[i].collider->Name());
        return names;
    }
};

using NameList = std::vector<std::string>;

TEST_F(PhysicsTest, OverlapFindsSpheresAndBoxesTouchingTheQuery) {
    Sphere("sphere", {0, 0, 0}, 1);
    Box("box", {10, 0, 0}, {2, 2, 2});  // spans 9..11 on x
    struct Case {
        Vector3 at;
        float radius;
        NameList expected;
    };
    for (const Case& c : {
             Case{{0, 0, 0}, 0, {"sphere"}},         // inside
             Case{{3, 0, 0}, 2, {"sphere"}},         // surfaces touch
             Case{{3, 0, 0}, 1.9f, {}},              // just apart
             Case{{12, 0, 0}, 1, {"box"}},           // touches a face
             Case{{12, 2, 0}, 1.4f, {}},             // near a corner but outside its rounding
             Case{{12, 2, 0}, 1.42f, {"box"}},       // reaches the edge (distance sqrt 2)
             Case{{5, 0, 0}, 5, {"sphere", "box"}},  // both, in enabling order
         })
        EXPECT_EQ(Overlap(c.at, c.radius), c.expected) << c.at.x << "," << c.at.y << " r" << c.radius;
}

TEST_F(PhysicsTest, OverlapSkipsDisabledAndInactiveAndOtherLayersAndFillsOnlyTheBuffer) {
    auto& a = Sphere("a", {0, 0, 0}, 1, 3);
    auto& b = Sphere("b", {0, 0, 0}, 1, 5);
    Sphere("c", {0, 0, 0}, 1, 31);
    // A mask holds one bit per layer, so 1 << 5 lets through b alone.
    EXPECT_EQ(Overlap({}, 1, 1 << 5), NameList{"b"});
    // Layer 31 is the sign bit of the int mask and still has to match like the others.
    EXPECT_EQ(Overlap({}, 1, (1 << 3) | (1 << 31)), (NameList{"a", "c"}));
    // Three spheres match but there is room for two, so the count stops at 2 and the earliest
    // enabled ones are kept.
    EXPECT_EQ(Overlap({}, 1, Physics::AllLayers, 2), (NameList{"a", "b"}));
    EXPECT_EQ(Overlap({}, 1, Physics::AllLayers, 0), NameList{});

    // Takes colliders out in two ways, by switching off the component and by deactivating its
    // object; queries must skip both.
    a.SetEnabled(false);
    b.GetGameObject().SetActive(false);
    EXPECT_EQ(Overlap({}, 1), NameList{"c"});
    a.SetEnabled(true);  // re-enabled colliders come after those enabled earlier
    EXPECT_EQ(Overlap({}, 1), (NameList{"c", "a"}));
    engine.DestroyImmediate(a.GetGameObject());
    EXPECT_EQ(Overlap({}, 1), NameList{"c"});
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformAndCentre) {
    auto& sphere = Sphere("moving", {0, 0, 0}, 0.5f);
    sphere.SetCenter({0, 0, 4});
    EXPECT_EQ(Overlap({0, 0, 4}, 0), NameList{"moving"});
    // The centre is an offset from the transform: {2, 0, 0} plus {0, 0, 4} puts the sphere at {2,
    // 0, 4}.
    sphere.PositionSource()->SetPosition({2, 0, 0});
    EXPECT_EQ(Overlap({2, 0, 4}, 0), NameList{"moving"});
    EXPECT_EQ(sphere.WorldBounds(), (Bounds{{2, 0, 4}, {0.5f, 0.5f, 0.5f}}));
    // The box has no Transform of its own. It takes the parent's position {2, 0, 0} but not the
    // sphere's centre offset, and its untouched size gives half extents of 0.5.
    auto& child =
        sphere.GetGameObject().CreateChild("child").AddComponent<BoxCollider>();  // uses the parent's transform
    EXPECT_EQ(child.WorldBounds(), (Bounds{{2, 0, 0}, {0.5f, 0.5f, 0.5f}}));
}

TEST_F(PhysicsTest, RaycastReportsNearestFirstWithDistanceAndPoint) {
    Sphere("far sphere", {0, 0, 10}, 1);
    Box("near box", {0, 0, 5}, {2, 2, 2});
    Sphere("off the line", {3, 0, 7}, 1);
    // The direction has length 2, yet distances are in world units: the box face is at 5 - 1 = 4
    // and the sphere's surface at 10 - 1 = 9.
    int count = Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 2}, hits);
    ASSERT_EQ(Names(count), (NameList{"near box", "far sphere"}));
    EXPECT_FLOAT_EQ(hits[0].distance, 4);
    EXPECT_EQ(hits[0].point, (Vector3{0, 0, 4}));
    EXPECT_FLOAT_EQ(hits[1].distance, 9);
    EXPECT_EQ(hits[1].point, (Vector3{0, 0, 9}));

    // The limit of 8.99 ends just before the far sphere's surface at 9.
    EXPECT_EQ(Names(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits, 8.99f)), NameList{"near box"});
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, -1}, hits), 0);  // behind
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {}, hits), 0);          // no direction

    // Short buffer: the nearest stays, even though the far one was enabled first.
    EXPECT_EQ(Names(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, std::span(hits.data(), 1))), NameList{"near box"});
    RaycastHit single;
    // Coming back from z = 20, the ray meets the far sphere at z = 11, so the order of the two
    // colliders is reversed and the distance is 9.
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 20}, {0, 0, -1}}, single));
    EXPECT_EQ(single.collider->Name(), "far sphere");
    EXPECT_FLOAT_EQ(single.distance, 9);
}

TEST_F(PhysicsTest, CastsStartingInsideAColliderHitItAtDistanceZero) {
    Box("around", {0, 0, 0}, {4, 4, 4});
    Sphere("ahead", {0, 0, 6}, 1);
    int count = Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits);
    ASSERT_EQ(Names(count), (NameList{"around", "ahead"}));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, (Vector3{0, 0, 0}));
    // The box face at z = 2 is 1 away and the ball's centre is 3 away, less than 2.6 + 1. Both
    // hits tie at distance 0 and keep the order of placing.
    count = Physics::SphereCastNonAlloc({0, 0, 3}, 2.6f, {0, 0, 1}, hits);  // overlaps both at the start
    EXPECT_EQ(Names(count), (NameList{"around", "ahead"}));
    EXPECT_EQ(hits[1].distance, 0);
}

TEST_F(PhysicsTest, SphereCastSweepsAroundBoxEdgesAndSpheres) {
    Box("box", {0, 0, 0}, {2, 2, 2});
    // Passing 0.5 above the top face, the sphere of radius 1 first meets the
    // top edge at x = -1: its centre is then sqrt(0.75) short of x = -1.
    int count = Physics::SphereCastNonAlloc({-5, 1.5f, 0}, 1, {1, 0, 0}, hits);
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(hits[0].distance, 4 - 0.8660254f, 1e-4f);
    EXPECT_NEAR(hits[0].point.x, -1, 1e-4f);
    EXPECT_NEAR(hits[0].point.y, 1, 1e-4f);
    // Face contact, and a pass that clears the box.
    count = Physics::SphereCastNonAlloc({-5, 0.5f, 0}, 1, {1, 0, 0}, hits);
    ASSERT_EQ(count, 1);
    // At height 0.5 the centre faces the side of the box, so it stops one radius before x = -1, at
    // x = -2, after travelling 3.
    EXPECT_NEAR(hits[0].distance, 3, 1e-4f);
    EXPECT_NEAR(hits[0].point.x, -1, 1e-4f);
    // The lowest point of the sphere passes at 2.01 - 1 = 1.01, just over the top face at 1.
    EXPECT_EQ(Physics::SphereCastNonAlloc({-5, 2.01f, 0}, 1, {1, 0, 0}, hits), 0);
    EXPECT_EQ(Physics::SphereCastNonAlloc({-5, 1.5f, 0}, 1, {1, 0, 0}, hits, 3.1f), 0);  // stops short of the edge

    Sphere("ball", {0, 0, 10}, 1, 4);
    // The sphere overlaps the box from the start, so the mask for layer 4 is needed to leave the
    // ball as the sole hit.
    count = Physics::SphereCastNonAlloc({0, 1.5f, 0}, 1, {0, 0, 1}, hits, Physics::Infinity, 1 << 4);
    ASSERT_EQ(Names(count), NameList{"ball"});
    // Centres meet at distance 2 along a line 1.5 off: 10 - sqrt(4 - 2.25).
    EXPECT_NEAR(hits[0].distance, 10 - 1.3228756f, 1e-4f);
    EXPECT_NEAR(Vector3Math::Distance(hits[0].point, {0, 0, 10}), 1, 1e-4f);
    // A negative radius gives no hits, even though this cast starts inside the box.
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, -1, {0, 0, 1}, hits), 0);
}

TEST(ColliderSettings, RejectLayersAndSizesOutOfRange) {
    PhysicsScene scene;
    auto& sphere = scene.Sphere("s", {}, 1);
    EXPECT_THROW(sphere.SetLayer(32), Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(sphere.SetLayer(-1), Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(sphere.SetRadius(-0.1f), Runtime::ArgumentOutOfRangeException);
    // The box is first made with a valid size, so the exception comes from the later SetSize.
    EXPECT_THROW(scene.Box("b", {}, {1, 1, 1}).SetSize({1, -1, 1}), Runtime::ArgumentOutOfRangeException);
    // A refused layer leaves the previous value in place.
    EXPECT_EQ(sphere.Layer(), 0);
}

TEST(Vector3MathTest, SignedAngleAboutUpIsPositiveFromForwardTowardsRight) {
    struct Case {
        Vector3 to;
        float degrees;
    };
    // The target's length does not matter, straight backwards gives 180 rather than -180, and a
    // zero vector gives 0 instead of NaN.
    for (Case c : {Case{{1, 0, 0}, 90}, Case{{-1, 0, 0}, -90}, Case{{1, 0, 1}, 45}, Case{{0, 0, 1}, 0},
                   Case{{0, 0, -3}, 180}, Case{{}, 0}})
        EXPECT_NEAR(Vector3Math::SignedAngle(Vector3::Forward(), c.to, Vector3Math::Up()), c.degrees, 1e-3f)
            << c.to.x << "," << c.to.z;
}

}  // namespace
}  // namespace Platform::Engine
