/*
 * Checks the defence presenters by stepping an engine in fixed frames and comparing what the scene
 * shows with what the models say. The projectile tests fly a single shot in a small ShotScene with
 * fake targets and a fake gun, so that range, pierce and walls can be set exactly. The other tests
 * use a PresentedGame, in which nights, pools, turret aim and the build buttons work together.
 * Angles are in degrees and turn counterclockwise, and the expected distances are speed times
 * frames times Frame. The last test plays the same seed twice and compares the digests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/defence/attacks/AttackProjectile.h"
#include "game/defence/health/HealthController.h"
#include "game_presentation/defence/AttackTargetPresenter.h"
#include "game_presentation/defence/DefenceTemplates.h"
#include "game_presentation/defence/EnemyPresenter.h"
#include "game_presentation/defence/PlayerBaseTurretPresenter.h"
#include "game_presentation/defence/TurretPresenter.h"
#include "game_presentation/defence/TurretSlotPresenter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics2d/BoxCollider2D.h"
#include "platform/engine/physics2d/CircleCollider2D.h"
#include "platform/engine/physics2d/Rigidbody2D.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/Mathf.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/Transform.h"
#include "platform/engine/ui/UIRuntime.h"
#include "tests/game_presentation/support/PresentedGame.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvex::Cragwight {
namespace {

using Attacks::AttackTargetType;
using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Testing::GameFixture;
using Testing::PresentedGame;

// Length of one step in seconds. Expected positions are computed from it, so a speed of 10 moves a
// shot 1/6 of a unit per step.
constexpr float Frame = 1.0f / 60;

// A target the test places and kills.
class FakeTarget final : public Attacks::IAttackTarget {
public:
    FakeTarget(Vector2 position, AttackTargetType type, float health = 100)
        : position(position), type(type), health(std::make_shared<Health::HealthController>(health)) {}
    Vector2 Position() const override { return position; }
    // Standing still, the target needs no lead, so the expected aiming angles follow from the
    // positions alone.
    Vector2 Velocity() const override { return {}; }
    AttackTargetType Type() const override { return type; }
    // Hands out a reference to the member, so it stays valid as long as the target does.
    const Health::HealthControllerPtr& HealthController() const override { return health; }

    Vector2 position;
    AttackTargetType type;
    Health::HealthControllerPtr health;
};

// A gun the test tunes.
class FakeSource final : public Attacks::IAttackSource {
public:
    // Fixed at the origin, even for shots fired from elsewhere. The range test fires from (1, 2)
    // and measures from there, so the shot's starting point counts and not this position.
    Vector2 Position() const override { return {}; }
    const std::string& AttackId() const override { return id; }
    float Damage() const override { return damage; }
    float AttacksPerSecond() const override { return 1; }
    float Range() const override { return range; }
    float ProjectileSpeed() const override { return 10; }
    int PierceAmount() const override { return pierce; }
    AttackTargetType TargetType() const override { return AttackTargetType::Monster; }

    // The same id as the shot and its template in ShotScene.
    std::string id = "MachineGun";
    float damage = 2;
    float range = 100;
    // How many targets a shot goes through before a hit ends it: with 0 the first hit ends it,
    // with 1 the second.
    int pierce = 0;
};

// Finds root objects by exact name and leaves out the inactive ones. Presenters hide pooled
// objects instead of destroying them, so without the ActiveSelf check, shots and monsters waiting
// in their pools would be counted as present.
std::vector<GameObject*> ActiveRoots(Platform::Engine::Engine& engine, const std::string& name) {
    std::vector<GameObject*> found;
    for (GameObject* root : engine.RootObjects())
        if (root->Name() == name && root->ActiveSelf()) found.push_back(root);
    return found;
}

// One shot's presenter in an engine of its own, with what it may touch.
struct ShotScene : Platform::Engine::Testing::EngineFixture {
    // Shared with the shot when it is fired, so a test can change range or pierce through this
    // pointer between two shots.
    std::shared_ptr<FakeSource> source = std::make_shared<FakeSource>();
    std::shared_ptr<Attacks::AttackProjectile> shot = std::make_shared<Attacks::AttackProjectile>("MachineGun");
    // Adds up over the shots of a scene and is not reset by Fire, hence the expected 1, 2 and 3 in
    // the wall test.
    int returned = 0;
    GameObject* object = nullptr;

    // Spawns the shot and, the first time, creates the object that shows it. The shot is spawned
    // before it is set as the model, so the presenter meets it with its position and velocity
    // already in place. Later calls reuse both object and model, and the presenter has to notice
    // the new flight from the shot itself, as it must with a pooled one.
    void Fire(Vector2 from, Vector2 velocity) {
        shot->OnSpawned(from, velocity, source, [this](const Attacks::AttackProjectilePtr&) { ++returned; });
        if (object == nullptr) {
            auto shotTemplate = Attacks::Presentation::MakeProjectileTemplate("MachineGun", {});
            object = &Platform::Engine::SceneSystem::Of(engine).Instantiate(*shotTemplate);
            object->GetComponent<ReactiveAssets::ReactiveAssetReferenceComponent<Attacks::IAttackProjectile>>()
                ->Model()
                ->Set(shot);
        }
    }
    // A target's collider with the base's presenter of targets on it.
    std::shared_ptr<FakeTarget> Target(const std::string& name, Vector2 at, AttackTargetType type) {
        // The position is given twice, to the model and to the transform that carries the
        // collider. Physics finds the hit by the second, so the two must agree.
        auto target = std::make_shared<FakeTarget>(at, type);
        GameObject& holder = engine.CreateGameObject(name);
        holder.AddComponent<Transform>().SetLocalPosition({at.x, at.y, 0});
        auto& circle = holder.AddComponent<Platform::Engine::CircleCollider2D>();
        // As a trigger the circle reports the contact without stopping the shot; flying past a
        // friend or piercing a monster depends on it.
        circle.SetIsTrigger(true);
        circle.SetRadius(0.4f);
        holder.AddComponent<Attacks::Presentation::AttackTargetPresenter>().Model()->Set(target);
        return target;
    }
    // Works from the first Fire on; before that there is no object to ask. It can still be read
    // after the flight, because the hidden object keeps its last position.
    Vector2 At() const { return object->GetComponent<Transform>()->Position().XY(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(Frame);
    }
};

TEST(AttackProjectilePresenter, FliesAtItsVelocityPointingAlongItAndEndsBeyondTheRange) {
    ShotScene scene;
    scene.source->range = 3;
    scene.Fire({1, 2}, {0, -10});
    EXPECT_EQ(scene.At(), (Vector2{1, 2}));
    // DeltaAngle compares across the wrap, so a rotation of -180 passes as well as 180. Zero is
    // upright, and a shot flying straight down is turned by half a circle.
    EXPECT_NEAR(Platform::Engine::Mathf::DeltaAngle(scene.object->GetComponent<Transform>()->WorldRotationZ(), 180), 0,
                1e-4f)
        << "up along the flight";
    // One unit flown, from y 2 to y 1, well inside the range of 3.
    scene.Frames(6);  // 0.1 s of flight
    EXPECT_NEAR(scene.At().y, 2 - 10 * 6 * Frame, 1e-3f);
    EXPECT_TRUE(scene.shot->IsActive()->Value());
    // At speed 10 the range of 3 is used up after 0.3 s, or 18 frames; 36 in total leave plenty of
    // room.
    scene.Frames(30);
    EXPECT_FALSE(scene.shot->IsActive()->Value());
    EXPECT_FALSE(scene.object->ActiveSelf());
    EXPECT_EQ(scene.returned, 1);
    // The shot must have passed the range, but by no more than two frames of flight: 2 * 10 / 60
    // is about 0.33, so it stops between 3 and 3.33 units from its start.
    EXPECT_GT(std::fabs(scene.At().y - 2), 3.0f);
    EXPECT_LT(std::fabs(scene.At().y - 2), 3.0f + 10 * 2 * Frame) << "ended within a frame of the range";
}

TEST(AttackProjectilePresenter, HitsTargetsOfItsSourcesTypeFliesPastOthersAndEndsOnAWall) {
    ShotScene scene;
    // The source's range stays at 100, so in this test a flight can end through a hit or the wall,
    // but not through distance.
    scene.source->pierce = 1;
    auto friendly = scene.Target("Base", {2, 0}, AttackTargetType::Player);
    auto first = scene.Target("First", {4, 0}, AttackTargetType::Monster);
    auto second = scene.Target("Second", {6, 0}, AttackTargetType::Monster);
    auto& wall = scene.engine.CreateGameObject("Wall").AddComponent<Transform>();
    wall.SetLocalPosition({8, 0, 0});
    // Half a unit thick and 4 high, the wall covers y from -2 to 2 and so blocks both the shot at
    // y 0 and the later one at y 1. Unlike the targets' circles it is not made a trigger.
    wall.GetGameObject().AddComponent<Platform::Engine::BoxCollider2D>().SetSize({0.5f, 4});
    auto beyond = scene.Target("Beyond", {10, 0}, AttackTargetType::Monster);

    scene.Fire({0, 0}, {10, 0});
    // Two seconds at speed 10 would carry a shot 20 units, far past the target at x 10, if nothing
    // ended it.
    scene.Frames(120);
    EXPECT_FLOAT_EQ(friendly->health->CurrentHealth(), 100) << "not its type: flown past";
    // The gun's damage is 2, so one hit leaves 98. A shot that hit the same target again while
    // passing through it would leave 96.
    EXPECT_FLOAT_EQ(first->health->CurrentHealth(), 98);
    EXPECT_FLOAT_EQ(second->health->CurrentHealth(), 98) << "pierce 1: through the first";
    EXPECT_FLOAT_EQ(beyond->health->CurrentHealth(), 100);
    EXPECT_EQ(scene.returned, 1) << "the second hit ended it";

    // Without pierce the first hit ends it; a wall ends a shot that misses.
    scene.source->pierce = 0;
    scene.Fire({0, 0}, {10, 0});
    scene.Frames(120);
    EXPECT_FLOAT_EQ(first->health->CurrentHealth(), 96);
    EXPECT_FLOAT_EQ(second->health->CurrentHealth(), 98);
    EXPECT_EQ(scene.returned, 2);
    // The circles have a radius of 0.4 around y 0, so a flight along y 1 clears them.
    scene.Fire({0, 1}, {10, 0});  // above the targets, into the wall
    scene.Frames(120);
    EXPECT_EQ(scene.returned, 3);
    // Contacts are found at the start of a step: the message comes a step
    // after the shapes met.
    EXPECT_NEAR(scene.At().x, 8 - 0.25f - 0.12f, 2 * 10 * Frame) << "ended where it met the wall";
    EXPECT_FLOAT_EQ(beyond->health->CurrentHealth(), 100);
}

TEST(AttackProjectilePresenter, AReusedShotStartsAgainFromItsNewSourceAtItsNewVelocity) {
    ShotScene scene;
    scene.source->range = 2;
    scene.Fire({0, 0}, {10, 0});
    // The range of 2 ends at 0.2 s, or 12 frames, so the shot has returned before it is fired
    // again.
    scene.Frames(30);
    ASSERT_EQ(scene.returned, 1);
    scene.Fire({-5, 5}, {0, 4});
    EXPECT_TRUE(scene.object->ActiveSelf());
    EXPECT_EQ(scene.At(), (Vector2{-5, 5}));
    // Read before a step is taken: the new velocity has to be on the body as soon as the shot is
    // spawned, or the first frame would still fly the old way.
    auto* body = scene.object->GetComponent<Platform::Engine::Rigidbody2D>();
    EXPECT_EQ(body->Velocity(), (Vector2{0, 4})) << "the old flight's speed is gone";
    // At speed 4 this is about 0.73 units, within the range of 2. It also shows that the range is
    // counted from the new start, since the old one at the origin is already some 7 units away.
    scene.Frames(11);
    EXPECT_NEAR(scene.At().x, -5, 1e-5f);
    EXPECT_NEAR(scene.At().y, 5 + 4 * 11 * Frame, 1e-3f);
}

// A night of the presented game: two monsters fall in the base's column; the
// base's cannon turns up at them and its two muzzles fire; the shots fly by
// physics, hit through their triggers and bring the day.
TEST(DefencePresenters, ANightComesTheMonstersFallAndTheBaseShootsThemDown) {
    PresentedGame presented;
    GameFixture& game = presented.Game();
    auto* muzzleLeft = presented.Slots().baseMuzzleLeft->Value().Get();
    auto* muzzleRight = presented.Slots().baseMuzzleRight->Value().Get();
    ASSERT_NE(muzzleLeft, nullptr) << "the cannon published its muzzles";
    ASSERT_NE(muzzleRight, nullptr);
    game.Random().QueueFloats({20, 0, 22.5f, 0});  // per monster: height, then x
    int hits = 0;
    // The subscriptions below need the monsters, which exist once the night has started, and must
    // be in place before the first shot lands.
    game.StartNight();
    ASSERT_EQ(game.AliveMonsters(), 2);
    std::vector<Platform::Reactive::DisposablePtr> watches;
    for (int i = 0; i < game.AliveMonsters(); ++i) {
        watches.push_back((*game.Level().ActiveMonsters())[i]->HealthController()->OnDamaged()->Subscribe(
            [&hits](float) { ++hits; }));
    }
    Transform& cannon =
        *presented.Defence().GetComponentInChildren<Buildings::Presentation::PlayerBaseTurretPresenter>()->turret.Get();
    // These pointers are kept for the second night, which has to show the same two objects again.
    std::vector<GameObject*> monsters = ActiveRoots(game.Engine(), "Fast");
    ASSERT_EQ(monsters.size(), 2u);
    // The monsters are moved to where they fall by the frame's update, so their positions mean
    // nothing before this step.
    game.Step();
    for (GameObject* monster : monsters) {
        const Vector3 shown = monster->GetComponent<Transform>()->Position();
        EXPECT_LT(std::fabs(shown.x), 1e-4f) << "falls in the base's column";
        EXPECT_GT(shown.y, 19);
    }

    std::size_t mostShotsInFlight = 0;
    bool sawShotAtMuzzle = false;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            // The condition doubles as a probe: whenever it is evaluated, it notes how many shots
            // are in flight and whether one is close to a muzzle, and only then answers whether
            // the day has come.
            std::vector<GameObject*> shots = ActiveRoots(game.Engine(), "BaseCannon");
            mostShotsInFlight = std::max(mostShotsInFlight, shots.size());
            for (GameObject* shot : shots) {
                const Vector2 at = shot->GetComponent<Transform>()->Position().XY();
                if (Vector2::Distance(at, muzzleLeft->Position().XY()) < 0.5f ||
                    Vector2::Distance(at, muzzleRight->Position().XY()) < 0.5f)
                    sawShotAtMuzzle = true;
            }
            return game.DayTime().IsDay()->Value();
        },
        15));
    EXPECT_EQ(hits, 4) << "two shots of 3 damage for each 6-health monster";
    EXPECT_EQ(mostShotsInFlight, 2u) << "a volley is one shot per muzzle";
    EXPECT_TRUE(sawShotAtMuzzle);
    EXPECT_NEAR(cannon.WorldRotationZ(), 0, 1) << "it aimed up the column";
    EXPECT_FLOAT_EQ(game.Base().HealthController()->CurrentHealth(), 30);
    EXPECT_TRUE(ActiveRoots(game.Engine(), "Fast").empty()) << "the dead went back to their pool, hidden";
    // The shots that pierced on end beyond the range and go back to the pool.
    game.StepSeconds(2);
    EXPECT_TRUE(ActiveRoots(game.Engine(), "BaseCannon").empty());
    // Equal to the largest number in flight, so the later volley reused the shots of the first
    // instead of adding more to the pool.
    EXPECT_EQ(game.ProjectileFactory().PooledCount("BaseCannon"), 2u);

    // The next night's monsters come from the pool: shown parked far away
    // until the frame's follow puts them where they fall.
    game.StartNight();
    for (GameObject* monster : monsters) {
        ASSERT_TRUE(monster->ActiveSelf());
        EXPECT_EQ(monster->GetComponent<Transform>()->Position(),
                  Attacks::Presentation::EnemyPresenter::ParkedPosition);
    }
    game.Step();
    for (GameObject* monster : monsters) EXPECT_LT(monster->GetComponent<Transform>()->Position().y, 100);
}

TEST(DefencePresenters, TheBaseCannonTurnsAtMostSeventyDegreesASecond) {
    PresentedGame presented;
    GameFixture& game = presented.Game();
    Transform& cannon =
        *presented.Defence().GetComponentInChildren<Buildings::Presentation::PlayerBaseTurretPresenter>()->turret.Get();
    // The target is level with the cannon and to its right, which makes the final angle -90. It is
    // a model without an object or collider, so no shot can hit it and the cannon is free to turn.
    auto target = std::make_shared<FakeTarget>(Vector2{8, 5}, AttackTargetType::Monster);
    game.AttackTargets().Add(target);
    float previous = cannon.WorldRotationZ();
    for (int i = 0; i < 60; ++i) {
        game.Step();
        // At 70 degrees a second one frame allows 70 / 60, about 1.17 degrees. The starting angle
        // is read before the first step, so that step is held to the limit too.
        EXPECT_LE(std::fabs(cannon.WorldRotationZ() - previous), 70 * Frame + 1e-3f);
        previous = cannon.WorldRotationZ();
    }
    // The tolerance of 1.5 leaves room for one frame of turning more or less.
    EXPECT_NEAR(cannon.WorldRotationZ(), -70, 1.5f) << "a second of turning towards the right";
    // The remaining 20 degrees take about 0.29 s, so one second is enough.
    game.StepSeconds(1);
    EXPECT_NEAR(cannon.WorldRotationZ(), -90, 1e-3f) << "then it points at the target";
    // Kills the target but leaves it in the list: the cannon must let go of it because it is dead.
    // The way back of 90 degrees takes about 1.3 s of the 2 allowed.
    target->health->Damage(1000);
    game.StepSeconds(2);
    EXPECT_NEAR(cannon.WorldRotationZ(), 0, 1e-3f) << "upright again without a target";
}

// Turrets on both walls aiming at a target the test moves: a left-wall
// turret at (-6, 6) and a right-wall one at (6, 6).
TEST(DefencePresenters, TurretsAimWithinTheirWallsHalfTurn) {
    PresentedGame presented;
    GameFixture& game = presented.Game();
    game.Give("currency-1", 100);
    game.BuildTurret("MachineGun", 0);
    game.BuildTurret("MachineGun", 1);
    game.Step();
    Turrets::Presentation::TurretPresenter* right = nullptr;
    Turrets::Presentation::TurretPresenter* left = nullptr;
    for (GameObject* turret : ActiveRoots(game.Engine(), "MachineGun")) {
        // The roots come in no promised order, so the presenter itself is asked which wall it is
        // on. The odd slot is the left one, as the bullet origin checked at index 1 below shows.
        auto* presenter = turret->GetComponent<Turrets::Presentation::TurretPresenter>();
        (presenter->IsOnLeftWall() ? left : right) = presenter;
    }
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->GetComponent<Transform>()->Position(), (Vector3{-6, 6, 0}));
    // Both turrets come from the same template and are mirrored differently, the left one in y and
    // the right one in x. This is why the two angles below start from opposite directions.
    EXPECT_EQ(left->GetComponent<Transform>()->LocalScale(), (Vector3{1, -1, 1}));
    EXPECT_EQ(right->GetComponent<Transform>()->LocalScale(), (Vector3{-1, 1, 1}));
    // Each turret fires from its own muzzle.
    EXPECT_EQ(presented.Slots().bulletOrigins->Value()->Get(1)->Value().Get(), left->bulletOrigin.Get());

    struct Case {
        const char* what;
        Vector2 target;  // none when x is NaN
        // Zero points straight down for the left turret and 180 straight up. The target (4, 2) is
        // 10 to the right of it and 4 below, giving atan(10 / 4) = 68.199. For (-9, 8), behind its
        // own wall, the angle is held at the end of the half turn, 180.
        float left;
        // Zero points straight up for the right turret and 180 straight down. The target (-6, 12)
        // is 12 to the left of it and 6 above, giving atan(12 / 6) = 63.435. For (9, 8), behind
        // its own wall, the angle is held at 0.
        float right;
    };
    const float none = std::nanf("");
    // A gun keeps aiming at its nearest target even beyond its range (it
    // only holds its fire), so both turrets aim at every target.
    const std::vector<Case> cases{
        {"no target", {none, 0}, 90, 90},
        {"straight above the left one", {-6, 12}, 180, 63.435f},
        {"level with both, in the shaft", {0, 6}, 90, 90},
        {"on the left wall's side", {-9, 8}, 180, 82.405f},
        {"on the right wall's side", {9, 8}, 97.595f, 0},
        {"below both, in the shaft", {4, 2}, 68.199f, 153.435f},
    };
    std::shared_ptr<FakeTarget> target;
    for (const Case& c : cases) {
        // The previous target has already left the list at the end of its round; killing it too
        // means that a gun still holding it finds it dead.
        if (target) target->health->Damage(1000);
        target = nullptr;
        // NaN compares unequal even to itself, so the marker can be found with isnan but not with
        // ==.
        if (!std::isnan(c.target.x)) {
            target = std::make_shared<FakeTarget>(c.target, AttackTargetType::Monster);
            game.AttackTargets().Add(target);
        }
        // TargetAngle is where the turret wants to point, while the sprite turns there over time.
        // The wait lets it arrive, and its tolerance is wider for the same reason.
        game.StepSeconds(1.5f);
        EXPECT_NEAR(left->TargetAngle(), c.left, 2e-3f) << c.what;
        EXPECT_NEAR(right->TargetAngle(), c.right, 2e-3f) << c.what;
        EXPECT_NEAR(left->turretSprite->GetComponent<Transform>()->WorldRotationZ(), c.left, 0.1f) << c.what;
        EXPECT_NEAR(right->turretSprite->GetComponent<Transform>()->WorldRotationZ(), c.right, 0.1f) << c.what;
        if (target) game.AttackTargets().Remove(target);
    }
}

// The turret slots in the world: the build button of an empty slot opens
// the turret pop-up for it, through the event system; a built slot hides it.
TEST(DefencePresenters, AnEmptyTurretSlotsButtonOpensThePopUpForItsSlot) {
    PresentedGame presented;
    GameFixture& game = presented.Game();
    Platform::Engine::Engine& engine = game.Engine();
    // The screen size enters into the camera's mapping, so it is set before the slot's place on
    // the screen is worked out.
    Platform::Engine::Screen::Of(engine).SetSize(540, 960);
    Platform::Engine::UIRuntime::Install(engine);
    engine.CreateGameObject("EventSystem").AddComponent<Platform::Engine::EventSystem>();
    GameObject& cameraObject = engine.CreateGameObject("Camera");
    cameraObject.AddComponent<Transform>().SetLocalPosition({0, 8, -10});
    auto& camera = cameraObject.AddComponent<Platform::Engine::Camera>();
    camera.orthographicSize = 13.5f;
    game.Step();

    auto slots = presented.Defence().GetComponentsInChildren<Turrets::Presentation::TurretSlotPresenter>();
    ASSERT_EQ(slots.size(), 6u);
    // Index 3 counted from 0, the same number that SelectedIndex reports and BuildTurret takes
    // below.
    Turrets::Presentation::TurretSlotPresenter& third = *slots[3];
    EXPECT_EQ(third.GetComponent<Transform>()->Position(), (Vector3{-6, 10, 0}));
    EXPECT_TRUE(third.buildButton->GetGameObject().ActiveSelf());

    // The click point is computed from the slot's world position, so it stays on the button if the
    // camera or the screen size above is changed.
    const Vector3 onScreen = camera.WorldToScreenPoint({-6, 10, 0});
    Platform::Engine::Input& input = Platform::Engine::Input::Of(engine);
    // Press and release are queued together and handled within the one step that follows, which is
    // enough for a click.
    input.QueuePointerDown(onScreen.XY());
    input.QueuePointerUp(onScreen.XY());
    game.Step();
    EXPECT_EQ(game.TurretPopUp().loads, 1);
    EXPECT_EQ(game.Turrets().SelectedIndex(), 3);

    game.Give("currency-1", 100);
    game.BuildTurret("MachineGun", 3);
    // No step is taken after building, so the button has to hide at once; the neighbour's button
    // must stay.
    EXPECT_FALSE(third.buildButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(slots[2]->buildButton->GetGameObject().ActiveSelf());
    input.QueuePointerDown(onScreen.XY());
    input.QueuePointerUp(onScreen.XY());
    game.Step();
    EXPECT_EQ(game.TurretPopUp().loads, 1) << "a built slot has no button";
}

// Physics flies every shot, so two runs alike stay alike.
TEST(DefencePresenters, TwoPresentedNightsOfTheSameSeedEndAlike) {
    // Builds a whole new game for each run, so nothing but the seed and the steps can make the two
    // alike.
    auto run = [] {
        Testing::GameFixtureSettings settings;
        settings.seed = 7;
        PresentedGame presented(settings);
        GameFixture& game = presented.Game();
        game.Give("currency-1", 200);
        game.Give("currency-2", 20);
        game.BuildTurret("MachineGun", 0);
        game.BuildTurret("Sniper", 1);
        for (int night = 0; night < 3; ++night) {
            game.StartNight();
            // A night can end with the day or with a lost level, and both are accepted: the test
            // asks for equal results, not for a win.
            game.StepUntil([&game] { return game.DayTime().IsDay()->Value() || game.Level().HasLost()->Value(); }, 40);
            // Gives shots still in flight time to end and return to their pool before the next
            // night.
            game.StepSeconds(2);
        }
        // The turrets' shots flew and ended too.
        EXPECT_GT(game.ProjectileFactory().PooledCount("MachineGun"), 0u);
        return game.Digest();
    };
    // Compares the digests of the two games after three nights; a step that depended on anything
    // outside the seeded game would make them differ.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace Halvex::Cragwight
