/*
 * Runs the 2D physics through the engine's frame step and checks what reaches the game objects:
 * positions, velocities and trigger messages. A typical test builds bodies and walls with the
 * fixture's helpers, attaches probes that write to one shared journal, steps some frames and then
 * compares the journal or the transforms. Messages are looked for after a step, so a change made
 * between frames shows up once the next one has run. Speeds and sizes are chosen so that the frame
 * of each contact can be calculated.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/physics2d/BoxCollider2D.h"
#include "platform/engine/physics2d/CircleCollider2D.h"
#include "platform/engine/physics2d/ITriggerHandler2D.h"
#include "platform/engine/physics2d/Physics2D.h"
#include "platform/engine/physics2d/Rigidbody2D.h"
#include "platform/engine/ui/Transform.h"
#include "platform/runtime/Exceptions.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Platform::Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The frame counts below rely on a step of this length running one physics step: 60 frames must
// give a StepCount of 60 and one second of motion.
constexpr float Frame = 1.0f / 60;

// Writes "<own object> enter|exit <other collider's object>" to a journal;
// an optional reaction runs on every enter.
class TriggerProbe final : public Component, public ITriggerHandler2D {
public:
    // The journal is held by reference, so the probes of a test write into one common sequence
    // that shows the order between objects.
    TriggerProbe(std::vector<std::string>& journal, std::function<void(Collider2D&)> onEnter = {})
        : journal(journal), onEnter(std::move(onEnter)) {}

    void OnTriggerEnter2D(Collider2D& other) override {
        // The entry is written before the reaction runs, so it comes ahead of anything the
        // reaction causes.
        journal.push_back(Name() + " enter " + other.Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { journal.push_back(Name() + " exit " + other.Name()); }

private:
    std::vector<std::string>& journal;
    std::function<void(Collider2D&)> onEnter;
};

struct Physics2DTest : ::testing::Test, Testing::EngineFixture {
    std::vector<std::string> journal;

    Transform& Place(const std::string& name, Vector2 position) {
        auto& transform = engine.CreateGameObject(name).AddComponent<Transform>();
        transform.SetLocalPosition({position.x, position.y, 0});
        return transform;
    }
    // A body with a circle on it, weightless unless told otherwise.
    Rigidbody2D& Ball(const std::string& name, Vector2 position, float radius = 0.25f, bool trigger = true,
                      RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject& object = Place(name, position).GetGameObject();
        // The body is added before the circle, so the circle can attach to it at once; a collider
        // without a body gets a fixed one of its own.
        auto& body = object.AddComponent<Rigidbody2D>();
        body.SetBodyType(type);
        body.SetGravityScale(0);
        auto& circle = object.AddComponent<CircleCollider2D>();
        circle.SetRadius(radius);
        circle.SetIsTrigger(trigger);
        return body;
    }
    // A collider fixed in place.
    BoxCollider2D& Wall(const std::string& name, Vector2 position, Vector2 size, bool trigger = false) {
        // With no Rigidbody2D on the object, the box sits on a fixed body and stays where it was
        // placed.
        auto& box = Place(name, position).GetGameObject().AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }
    void Probe(GameObject& object, std::function<void(Collider2D&)> onEnter = {}) {
        object.AddComponent<TriggerProbe>(journal, std::move(onEnter));
    }
    // Reads the Transform rather than the body, so the checks also prove that simulated motion is
    // written back to the object. The object must have a Transform, because the result is
    // dereferenced unchecked.
    static Vector2 At(const Component& component) {
        return component.GetGameObject().GetComponent<Transform>()->Position().XY();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(Frame);
    }
};

TEST_F(Physics2DTest, AnImpulseOfVelocityTimesMassSetsTheBodyMovingAtThatVelocity) {
    Rigidbody2D& body = Ball("shot", {1, 2});
    body.SetMass(2.5f);
    // An impulse changes velocity by impulse / mass at once, without a step: {7.5, -10} / 2.5
    // gives {3, -4}. A second at that speed leads from {1, 2} to {4, -2}.
    body.AddForce(Vector2{3, -4} * body.Mass(), ForceMode2D::Impulse);
    EXPECT_FLOAT_EQ(body.Velocity().x, 3);
    EXPECT_FLOAT_EQ(body.Velocity().y, -4);
    Frames(60);  // one second of fixed steps
    EXPECT_NEAR(At(body).x, 4, 1e-3);
    EXPECT_NEAR(At(body).y, -2, 1e-3);
    EXPECT_EQ(PhysicsWorld2D::Of(engine).StepCount(), 60);
}

TEST_F(Physics2DTest, GravityPullsByTheBodysScaleAndForcesLastOneStep) {
    Rigidbody2D& falling = Ball("falling", {0, 0});
    falling.SetGravityScale(1);
    Rigidbody2D& floating = Ball("floating", {5, 0});
    Rigidbody2D& pushed = Ball("pushed", {10, 0});
    pushed.AddForce({60, 0});  // 60 N on 1 kg for one 1/60 s step: 1 unit/s
    // Half a second of gravity gives 9.81 * 0.5 = 4.905 units/s, inside the bounds below. The
    // pushed body must still move at 1, not 30, which shows that its force acted in the first step
    // alone.
    Frames(30);
    EXPECT_LT(falling.Velocity().y, -4.8f);
    EXPECT_GT(falling.Velocity().y, -4.95f);
    EXPECT_EQ(At(floating).y, 0);
    EXPECT_NEAR(pushed.Velocity().x, 1, 1e-4);
    EXPECT_EQ(Physics2D::Gravity(), (Vector2{0, -9.81f}));
}

TEST_F(Physics2DTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    Rigidbody2D& body = Ball("shot", {0, 0});
    body.SetVelocity({1, 0});
    // One frame runs first, so the body has already been simulated at its old place when the
    // transform is moved.
    Frames(1);
    body.GetGameObject().GetComponent<Transform>()->SetPosition({10, 10, 3});
    Frames(1);
    EXPECT_NEAR(At(body).x, 10 + Frame, 1e-5);
    EXPECT_EQ(At(body).y, 10);
    EXPECT_EQ(body.GetGameObject().GetComponent<Transform>()->Position().z, 3);  // depth is kept
    EXPECT_FLOAT_EQ(body.Velocity().x, 1);
}

TEST_F(Physics2DTest, ARotatedTransformTurnsItsBodyAndASpinningBodyTurnsItsTransform) {
    Rigidbody2D& spinner = Ball("spinner", {0, 0});
    spinner.SetAngularVelocity(90);
    Transform& transform = *spinner.GetGameObject().GetComponent<Transform>();
    // The turn is made after the body exists, so the body has to take it over from the transform.
    // Spinning at 90 degrees a second for one second then ends at 30 + 90 = 120.
    transform.SetLocalEulerAngles({0, 0, 30});
    Frames(60);
    EXPECT_NEAR(transform.WorldRotationZ(), 120, 1e-2);
}

TEST_F(Physics2DTest, ABodyStartsEveryLifeAtRest) {
    Rigidbody2D& body = Ball("pooled", {0, 0});
    body.AddForce({5, 0}, ForceMode2D::Impulse);
    Frames(2);
    // Deactivating the object gives up the simulated body, and its velocity goes with it;
    // activating it again must create a body without the old impulse.
    body.GetGameObject().SetActive(false);
    EXPECT_FALSE(body.HasBody());
    EXPECT_EQ(body.Velocity(), Vector2{});
    body.GetGameObject().SetActive(true);
    EXPECT_TRUE(body.HasBody());
    EXPECT_EQ(body.Velocity(), Vector2{});
    const Vector2 before = At(body);
    Frames(5);
    // Exact equality is fair here, since Ball switched gravity off and a body at rest should not
    // shift at all.
    EXPECT_EQ(At(body), before);
}

TEST_F(Physics2DTest, ATriggerPassingThroughAFixedColliderTellsBothSidesOnceOnEnterAndOnExit) {
    Rigidbody2D& shot = Ball("shot", {-2, 0});
    Probe(shot.GetGameObject());
    BoxCollider2D& target = Wall("target", {0, 0}, {1, 1});
    Probe(target.GetGameObject());
    shot.SetVelocity({6, 0});  // passes the box in about half a second
    // The circle touches the box when its centre reaches -0.5 - 0.25 = -0.75, after 1.25 / 6 s or
    // about 12.5 frames, and leaves it at 0.75 after about 27.5. Frame 20 lies between the two.
    Frames(20);
    // Which side hears first is Box2D's pair order (fixed for a given scene).
    EXPECT_THAT(journal, UnorderedElementsAre("shot enter target", "target enter shot"));
    journal.clear();
    Frames(40);
    EXPECT_THAT(journal, UnorderedElementsAre("shot exit target", "target exit shot"));
    // A trigger pushes nothing.
    EXPECT_FLOAT_EQ(shot.Velocity().x, 6);
}

TEST_F(Physics2DTest, SolidShapesPushWithoutTriggerMessages) {
    Rigidbody2D& ball = Ball("ball", {-2, 0}, 0.25f, false);
    Probe(ball.GetGameObject());
    Wall("wall", {0, 0}, {1, 4});
    ball.SetVelocity({6, 0});
    Frames(60);
    // The wall's face is at x = -0.5, so a ball of radius 0.25 is held near -0.75; the bound of
    // -0.7 leaves room for the small overlap Box2D tolerates.
    EXPECT_LT(At(ball).x, -0.7f);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Physics2DTest, AKinematicBodyMovedByItsTransformMeetsADynamicOne) {
    Rigidbody2D& monster = Ball("monster", {0, 5}, 0.4f, true, RigidbodyType2D::Kinematic);
    Probe(monster.GetGameObject());
    Ball("shot", {0, 0});
    Frames(1);
    EXPECT_THAT(journal, IsEmpty());
    // Brings the centres to 0.5 apart, less than the radii 0.4 + 0.25, so the two overlap in the
    // next step. The shot has no probe, which leaves one message.
    monster.GetGameObject().GetComponent<Transform>()->SetPosition({0, 0.5f, 0});
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("monster enter shot"));
}

TEST_F(Physics2DTest, IgnoredLayersNeverMeet) {
    Rigidbody2D& a = Ball("a", {0, 0});
    Rigidbody2D& b = Ball("b", {0.1f, 0});
    a.GetGameObject().GetComponent<CircleCollider2D>()->SetLayer(8);
    b.GetGameObject().GetComponent<CircleCollider2D>()->SetLayer(8);
    Probe(a.GetGameObject());
    // The circles overlap from the start, their centres 0.1 apart, so nothing but this rule can
    // keep the journal empty.
    Physics2D::IgnoreLayerCollision(8, 8);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
    Frames(3);
    EXPECT_THAT(journal, IsEmpty());
    // Neither ball moves. The new layer alone makes the pair 8 and 9, which is not ignored, and
    // the standing overlap must now be reported.
    b.GetGameObject().GetComponent<CircleCollider2D>()->SetLayer(9);
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("a enter b"));
}

TEST_F(Physics2DTest, AHandlerMayDisableWhatItTouchedAndLaterMessagesRespectIt) {
    // The shot touches two targets in one step; its first hit puts it away,
    // so the other target hears no enter, and both hear the exit after the
    // next step.
    Rigidbody2D& shot = Ball("shot", {0, 0});
    // The reaction switches the shot off while messages are still being delivered, which is the
    // case under test.
    Probe(shot.GetGameObject(), [&shot](Collider2D&) { shot.GetGameObject().SetActive(false); });
    BoxCollider2D& first = Wall("first", {0.2f, 0}, {0.5f, 0.5f}, true);
    BoxCollider2D& second = Wall("second", {-0.2f, 0}, {0.5f, 0.5f}, true);
    Probe(first.GetGameObject());
    Probe(second.GetGameObject());
    Frames(1);
    // An assertion that ends the test, because the next line reads both entries by index.
    ASSERT_EQ(journal.size(), 2u);
    // Which target is met first is left open, so its name is taken from the journal and the
    // expected messages are built from it.
    const bool firstWasHit = journal[0] == "first enter shot" || journal[1] == "first enter shot";
    const std::string hit = firstWasHit ? "first" : "second";
    EXPECT_THAT(journal, UnorderedElementsAre("shot enter " + hit, hit + " enter shot"));
    journal.clear();
    Frames(1);
    // The shot is inactive by now and records no exits itself.
    EXPECT_THAT(journal, UnorderedElementsAre("first exit shot", "second exit shot"));
}

TEST_F(Physics2DTest, MessagesGoToEnabledHandlersOfTheColliderAndOfItsBody) {
    GameObject& root = Place("root", {0, 0}).GetGameObject();
    root.AddComponent<Rigidbody2D>().SetGravityScale(0);
    Probe(root);
    Transform& child = root.CreateChild("child").AddComponent<Transform>();
    child.SetLocalPosition({1, 0, 0});
    auto& circle = child.GetGameObject().AddComponent<CircleCollider2D>();
    circle.SetIsTrigger(true);
    circle.SetRadius(0.2f);
    Probe(child.GetGameObject());
    // A second probe on the same object, switched off: if it were called, "child enter wall" would
    // appear twice.
    auto& muted = child.GetGameObject().AddComponent<TriggerProbe>(journal);
    muted.SetEnabled(false);
    // The child's shape sits 1 to the right of the body.
    Wall("wall", {1, 0}, {0.2f, 0.2f});
    Frames(1);
    // The order is part of the check: the collider's own object hears the contact first, then the
    // object that holds its body. The wall has no probe.
    EXPECT_THAT(journal, ElementsAre("child enter wall", "root enter wall"));
    EXPECT_EQ(circle.AttachedRigidbody(), root.GetComponent<Rigidbody2D>());
}

TEST_F(Physics2DTest, ADestroyedColliderSendsNothingMore) {
    Rigidbody2D& shot = Ball("shot", {0, 0});
    Probe(shot.GetGameObject());
    BoxCollider2D& target = Wall("target", {0, 0}, {1, 1});
    // The shot starts inside the target, so this frame establishes the contact; its messages are
    // cleared to leave only what follows the destruction.
    Frames(1);
    journal.clear();
    engine.Destroy(target.GetGameObject());
    Frames(3);
    // Not even an exit is sent when the touched collider is destroyed, unlike when the shot was
    // merely deactivated in the test above.
    EXPECT_THAT(journal, IsEmpty());
    // The one body left is the shot's; the fixed body under the target has gone with it.
    EXPECT_EQ(PhysicsWorld2D::Of(engine).BodyCount(), 1u);
}

TEST_F(Physics2DTest, ACollidersBodyIsTheNearestLiveOneAndItMovesWhenThatChanges) {
    GameObject& object = Place("object", {0, 0}).GetGameObject();
    auto& circle = object.AddComponent<CircleCollider2D>();
    EXPECT_EQ(circle.AttachedRigidbody(), nullptr);
    EXPECT_EQ(PhysicsWorld2D::Of(engine).BodyCount(), 1u);  // its own fixed body
    // The circle must leave its fixed body for the new one, and the fixed body must be dropped, or
    // the count would be 2.
    auto& body = object.AddComponent<Rigidbody2D>();
    EXPECT_EQ(circle.AttachedRigidbody(), &body);
    EXPECT_EQ(PhysicsWorld2D::Of(engine).BodyCount(), 1u);  // moved onto the body
    // Disabling the body sends the circle back to a fixed one. The shape must survive the change,
    // and the count again stays at 1.
    body.SetEnabled(false);
    EXPECT_EQ(circle.AttachedRigidbody(), nullptr);
    EXPECT_TRUE(circle.HasShape());
    EXPECT_EQ(PhysicsWorld2D::Of(engine).BodyCount(), 1u);  // fixed in place again
}

// Two equal runs of a small fight give bit-equal positions.
std::vector<float> RunScene() {
    // Each run has an engine of its own, so no bodies or contacts carry over from the run before.
    Testing::EngineFixture fixture;
    std::vector<Rigidbody2D*> balls;
    for (int i = 0; i < 8; ++i) {
        auto& transform = fixture.engine.CreateGameObject("ball").AddComponent<Transform>();
        // The balls start in three rows one unit apart, and neighbours in a row are 0.9 apart.
        // Both exceed the 0.8 of two radii, so no ball starts inside another.
        transform.SetLocalPosition({static_cast<float>(i) * 0.3f, static_cast<float>(i % 3), 0});
        auto& body = transform.GetGameObject().AddComponent<Rigidbody2D>();
        transform.GetGameObject().AddComponent<CircleCollider2D>().SetRadius(0.4f);
        // Sideways impulses run from -4 for the first ball to 3 for the last.
        body.AddForce({static_cast<float>(i) - 4, 1}, ForceMode2D::Impulse);
        balls.push_back(&body);
    }
    auto& floor = fixture.engine.CreateGameObject("floor").AddComponent<Transform>();
    floor.SetLocalPosition({0, -3, 0});
    floor.GetGameObject().AddComponent<BoxCollider2D>().SetSize({20, 1});
    for (int i = 0; i < 240; ++i) fixture.engine.Step(Frame);
    std::vector<float> positions;
    // The coordinates are copied out while the engine is still alive, since the pointers refer to
    // components it holds. The order of creation lets the two runs be compared index by index.
    for (Rigidbody2D* ball : balls) {
        positions.push_back(ball->Position().x);
        positions.push_back(ball->Position().y);
    }
    return positions;
}

TEST(Physics2DDeterminism, EqualRunsGiveEqualResults) {
    const std::vector<float> first = RunScene();
    const std::vector<float> second = RunScene();
    // Compares floats without a tolerance on purpose: a tiny difference already means that the
    // runs have diverged.
    EXPECT_EQ(first, second);
}

TEST_F(Physics2DTest, BadSettingsAreRefused) {
    Rigidbody2D& body = Ball("ball", {0, 0});
    auto& circle = *body.GetGameObject().GetComponent<CircleCollider2D>();
    EXPECT_THROW(body.SetMass(0), Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(circle.SetRadius(-1), Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(circle.SetLayer(32), Runtime::ArgumentOutOfRangeException);
    // Wall itself gets a valid size here, so the exception can be put down to the SetSize call
    // after it.
    EXPECT_THROW(Wall("wall", {0, 0}, {1, 1}).SetSize({-1, 1}), Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(Physics2D::IgnoreLayerCollision(-1, 0), Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(Physics2D::Simulate(-1), Runtime::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Platform::Engine
