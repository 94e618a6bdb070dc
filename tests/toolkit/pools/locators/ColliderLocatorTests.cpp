/*
 * Tests of a locator that maps registered colliders to values and answers physics queries with the
 * values of the colliders hit. The fixture is itself a physics scene whose helper creates a sphere
 * and registers its name, so expected results are lists of names. Queries with several results
 * write into one buffer, here with room for three hits, and look the values up when the result is
 * walked; a result therefore has to be read before the next such query. The cone tests set a plain
 * sweep against the additional checks of angle and distance made on each object's position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "tests/platform/engine/physics/PhysicsScene.h"
#include "toolkit/pools/locators/ColliderLocator.h"

namespace {

using Halvex::ColliderLocators::ColliderLocator;
using Halvex::ColliderLocators::LocatedValues;
using Platform::Engine::Collider;
using Platform::Engine::Ray;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Names = std::vector<std::string>;

constexpr int UnitLayer = 8;

template <class T>
class UnitLocator final : public ColliderLocator<T> {
public:
    using ColliderLocator<T>::ColliderLocator;
    // A mask has one bit for each layer, so layer 8 becomes 256; the bare layer number would
    // select other layers.
    int LayerMask() const override { return 1 << UnitLayer; }
};

// Walking the result performs the lookups, so an unregistered hit throws here and not in the
// query.
Names Collect(const LocatedValues<std::string>& values) {
    return Names(values.begin(), values.end());
}

struct LocatorTest : ::testing::Test, Platform::Engine::Testing::PhysicsScene {
    UnitLocator<std::string> locator{3};

    Collider& Unit(const std::string& name, Vector3 at, float radius = 0.5f) {
        auto& sphere = Sphere(name, at, radius, UnitLayer);
        locator.Register(sphere, name);
        return sphere;
    }
};

TEST_F(LocatorTest, SphereQueryAnswersWithRegisteredValuesOnTheLocatorsLayersUpToTheBuffer) {
    Unit("a", {0, 0, 0});
    Unit("b", {1, 0, 0});
    Sphere("scenery", {0, 0, 0}, 5, 0);  // another layer, never registered
    EXPECT_EQ(Collect(locator.GetWithinSphere(Vector3{0, 0, 0}, 1)), (Names{"a", "b"}));
    Unit("c", {2, 0, 0});
    Unit("d", {3, 0, 0});
    // d is in range as well, but the buffer is full after three hits and the rest is dropped
    // without an error.
    EXPECT_EQ(Collect(locator.GetWithinSphere(Vector3{0, 0, 0}, 10)), (Names{"a", "b", "c"}));
    EXPECT_EQ(Collect(locator.GetWithinSphere(Vector3{20, 0, 0}, 1)), Names{});
}

TEST_F(LocatorTest, ResultsReadTheBufferWhenWalkedSoALaterQueryShowsThrough) {
    Unit("a", {0, 0, 0});
    Unit("b", {1, 0, 0});
    Unit("far", {10, 0, 0});
    Unit("farther", {11, 0, 0});
    Unit("farthest", {12, 0, 0});
    auto first = locator.GetWithinSphere(Vector3{0.5f, 0, 0}, 1);  // 2 results
    auto second = locator.GetWithinSphere(Vector3{11, 0, 0}, 2);   // 3 results, same buffer
    // `first` keeps its count of 2 but reads slots that the second query has overwritten, so a and
    // b no longer appear.
    EXPECT_EQ(Collect(first), (Names{"far", "farther"}));
    EXPECT_EQ(Collect(second), (Names{"far", "farther", "farthest"}));
}

TEST_F(LocatorTest, RegistrationsAndTheirFailures) {
    auto& a = Unit("a", {0, 0, 0});
    EXPECT_THROW(locator.Register(a, "again"), Platform::Runtime::ArgumentException);
    EXPECT_EQ(locator.ColliderToValue().at(&a), "a");

    // On the locator's layer and therefore hit, but without a registered value.
    auto& stranger = Sphere("stranger", {0, 0, 0}, 1, UnitLayer);
    auto values = locator.GetWithinSphere(Vector3{0, 0, 0}, 1);  // the miss shows only when walked
    EXPECT_THROW(Collect(values), Platform::Runtime::KeyNotFoundException);
    // The stranger's surface at z = -1 comes before a's at -0.5, so it is the nearest hit. A
    // raycast looks its value up at once and throws from the call itself.
    EXPECT_THROW(locator.Raycast(Ray{{0, 0, -5}, {0, 0, 1}}, 10), Platform::Runtime::KeyNotFoundException);

    locator.Unregister(stranger);  // not registered: nothing
    locator.Unregister(a);
    EXPECT_TRUE(locator.ColliderToValue().empty());

    try {
        locator.GetWithinSphere(Vector2{0, 0}, 1);
        FAIL() << "the 2D overload must throw";
    } catch (const Platform::Runtime::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "This method is not supported for 2D positions. Use the 3D overload instead.");
    }
}

TEST_F(LocatorTest, RaycastReturnsTheNearestValueOrTheDefault) {
    Unit("near", {0, 0, 5});
    Unit("far", {0, 0, 9});
    EXPECT_EQ(locator.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100), "near");
    // The nearest surface is at 5 - 0.5 = 4.5, beyond a ray of length 4.
    EXPECT_EQ(locator.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 4), "");
    EXPECT_EQ(locator.Raycast(Ray{{0, 0, 0}, {1, 0, 0}}, 100), "");

    UnitLocator<const Collider*> byPointer{1};
    EXPECT_EQ(byPointer.Raycast(Ray{{0, 0, 0}, {1, 0, 0}}, 100), nullptr);
}

TEST_F(LocatorTest, SphereCastUsesTheGivenMaskOrElseTheLocatorsLayers) {
    Unit("unit", {0, 0, 5});
    auto& crate = Box("crate", {0, 0, 8}, {1, 1, 1}, 2);
    locator.Register(crate, "crate");
    EXPECT_EQ(Collect(locator.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 20)), Names{"unit"});
    // The given mask replaces the locator's own instead of adding to it, so the unit is no longer
    // found.
    EXPECT_EQ(Collect(locator.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 20, 1 << 2)), Names{"crate"});
}

TEST_F(LocatorTest, ConeCastKeepsHitsWhoseObjectLiesInTheWidenedCone) {
    // Heading +x, half-angle 30 over 10: the bounding sweep has radius 5.
    Unit("inside", {8, 0, 4.5f});   // 29.4 degrees off, allowance 30 + 2.7
    Unit("outside", {3, 0, 4.5f});  // swept over, but 56 degrees off
    // Only 3 from the origin, within the sweep's radius of 5, but 180 degrees off the heading.
    Unit("behind", {-3, 0, 0});
    EXPECT_EQ(Collect(locator.ConeCast({0, 0, 0}, 30, {1, 0, 0}, 10)), Names{"inside"});
}

TEST_F(LocatorTest, NarrowConeIsARayLikeSweepWithABoundsAllowance) {
    Unit("slightly off", {0.3f, 0, 10});                            // 1.7 degrees off, allowance 2.5
    auto& wide = Box("wide", {1.5f, 0, 20}, {4, 1, 1}, UnitLayer);  // ray crosses it; centre 4.3 off, allowance 3
    locator.Register(wide, "wide");
    Unit("beside", {1, 0, 15});  // the ray misses it
    // With a half-angle of 0 the allowance alone decides: 1.7 is within 2.5, while 4.3 exceeds 3.
    EXPECT_EQ(Collect(locator.ConeCast({0, 0, 0}, 0, {0, 0, 1}, 30)), Names{"slightly off"});
    // The same line without the angle check reports the wide box too.
    EXPECT_EQ(Collect(locator.SphereCast({0, 0, 0}, 0, {0, 0, 1}, 30)), (Names{"slightly off", "wide"}));
}

TEST_F(LocatorTest, ConeCastDropsHitsWhoseObjectIsBeyondReachWhereSphereCastKeepsThem) {
    Unit("big", {0, 0, 12}, 4);  // surface at 8, object at 12
    EXPECT_EQ(Collect(locator.SphereCast({0, 0, 0}, 0.1f, {0, 0, 1}, 10)), Names{"big"});
    // The sweep touches the surface within 10, but the cone measures to the object's position, and
    // 12 is too far.
    EXPECT_EQ(Collect(locator.ConeCast({0, 0, 0}, 5, {0, 0, 1}, 10)), Names{});
}

}  // namespace
