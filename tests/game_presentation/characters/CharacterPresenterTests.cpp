#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/defence/health/HealthController.h"
#include "game/mine/Rock.h"
#include "game_presentation/characters/CharacterHealthPresenter.h"
#include "game_presentation/characters/CharacterMovementPresenter.h"
#include "game_presentation/characters/HealthBarPresenter.h"
#include "game_presentation/characters/HealthBarView.h"
#include "game_presentation/characters/MinerCharacterPresenter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RandomSource.h"
#include "platform/engine/render/SoftwareRenderer.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Transform.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/tweening/AnimationCurve.h"
#include "tests/game/fixture/ScriptedRandom.h"
#include "tests/game_presentation/support/PresentedGame.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvex::Cragwight::Characters::Presentation {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Reactive::ReactiveProperty;
using Testing::ScriptedRandom;

constexpr float Frame = 1.0f / 60;

// A worker whose position, target and progress the test sets.
class FakeMiner final : public IMinerCharacter {
public:
    const std::shared_ptr<const CharacterConfig>& Config() const override { return config; }
    Vector2 Position() const override { return position; }
    const Health::HealthControllerPtr& Health() const override { return health; }
    void Dispose() override {}
    void OnSpawned(ReturnToPool) override {}
    Platform::Reactive::ReadOnlyReactivePropertyPtr<float> AttackProgress() const override { return progress; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<Mine::RockPtr> TargetRock() const override { return target; }

    Vector2 position;
    std::shared_ptr<const CharacterConfig> config;
    Health::HealthControllerPtr health = std::make_shared<Health::HealthController>(10.0f);
    std::shared_ptr<ReactiveProperty<float>> progress = std::make_shared<ReactiveProperty<float>>(0.0f);
    std::shared_ptr<ReactiveProperty<Mine::RockPtr>> target = std::make_shared<ReactiveProperty<Mine::RockPtr>>();
};

struct WorkerScene : Platform::Engine::Testing::EngineFixture {
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<FakeMiner> miner = std::make_shared<FakeMiner>();
    GameObject& root = engine.CreateGameObject("Miner");
    CharacterMovementPresenter* movement = nullptr;
    MinerCharacterPresenter* swing = nullptr;
    Transform* idle = nullptr;
    Transform* sprite = nullptr;
    Transform* tool = nullptr;

    WorkerScene() {
        Platform::Engine::RandomSource::Override(engine, random);
        root.SetActive(false);
        root.AddComponent<Transform>();
        swing = &root.AddComponent<MinerCharacterPresenter>();
        movement = &root.AddComponent<CharacterMovementPresenter>();
        idle = &root.CreateChild("Idle").AddComponent<Transform>();
        sprite = &idle->GetGameObject().CreateChild("Sprite").AddComponent<Transform>();
        movement->idleTransform = *idle;
        movement->spriteRenderer = sprite->GetGameObject().AddComponent<Platform::Engine::SpriteRenderer>();
        tool = &root.CreateChild("Tool").AddComponent<Transform>();
        swing->attackTransform = *tool;
        swing->characterPresenters = {movement};
        swing->attackCurve = Platform::Tweening::AnimationCurve::Linear(0, 0, 1, 1);
        swing->recoveryCurve = Platform::Tweening::AnimationCurve::Linear(0, 0, 1, 1);
        root.SetActive(true);
    }
    void Show() { swing->Model()->Set(miner); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(Frame);
    }
    int BobDraws() const {
        return static_cast<int>(std::count_if(random->Journal().begin(), random->Journal().end(), [](const auto& draw) {
            return !draw.isInt && draw.floatMin == 0 && draw.floatMax == 0.6f;
        }));
    }
};

TEST(CharacterMovementPresenter, FollowsTheWorkerAndFacesTheWayItWalks) {
    WorkerScene scene;
    scene.miner->position = {0, 0};
    scene.Show();
    scene.Frames(1);
    EXPECT_EQ(scene.root.GetComponent<Transform>()->Position(), (Vector3{0, 0, 0}));
    struct Step {
        float x;
        float facing;
    };
    // Still: no flip; right: mirrored; still again: kept; left: the art's own.
    for (Step step : {Step{0, 1}, Step{1, -1}, Step{1, -1}, Step{0.5f, 1}, Step{0.5f, 1}}) {
        scene.miner->position = {step.x, -2};
        scene.Frames(1);
        EXPECT_EQ(scene.root.GetComponent<Transform>()->Position(), (Vector3{step.x, -2, 0}));
        EXPECT_EQ(scene.sprite->LocalScale().x, step.facing) << "at x " << step.x;
    }
}

TEST(CharacterMovementPresenter, EveryShowDrawsOnePhaseForTheBob) {
    WorkerScene scene;
    scene.random->QueueFloats({0.3f, 0.15f});
    scene.Show();
    EXPECT_EQ(scene.BobDraws(), 1);
    // 0.3 s into the 0.6 s climb from 0 to 0.08, eased in and out: halfway.
    EXPECT_NEAR(scene.idle->LocalPosition().y, 0.04f, 1e-5f);
    // The bob goes on between its ends.
    float low = 1, high = -1;
    for (int i = 0; i < 80; ++i) {
        scene.Frames(1);
        low = std::min(low, scene.idle->LocalPosition().y);
        high = std::max(high, scene.idle->LocalPosition().y);
    }
    EXPECT_NEAR(low, 0, 2e-3f);
    EXPECT_NEAR(high, 0.08f, 2e-3f);

    // A pooled worker shown again draws again, and only once.
    scene.root.SetActive(false);
    EXPECT_EQ(scene.BobDraws(), 1);
    scene.root.SetActive(true);
    EXPECT_EQ(scene.BobDraws(), 2);
    EXPECT_NEAR(scene.idle->LocalPosition().y, 0.08f * 0.5f * (1 - std::cos(3.14159265f * 0.25f)), 1e-5f);
}

TEST(MinerCharacterPresenter, SwingsBackThenStrikesAndTheFirstSwingOfATargetStartsAtRest) {
    WorkerScene scene;
    scene.miner->position = {0, 0};
    scene.Show();
    scene.Frames(1);
    auto rock = std::make_shared<Mine::Rock>(std::make_shared<Mine::RockConfig>());
    rock->SetPosition({2, 0});  // to the right: the tool swings along +x
    scene.miner->target->SetValue(rock);
    EXPECT_TRUE(scene.swing->IsFirstAttackSinceTargetChange());

    auto toolX = [&scene](float progress) {
        scene.miner->progress->SetValue(progress);
        scene.Frames(1);
        return scene.tool->Position().x;
    };
    // 80 % of the cycle is the return: the first one stays at rest.
    EXPECT_FLOAT_EQ(toolX(0.5f), 0);
    EXPECT_FLOAT_EQ(toolX(0.79f), 0);
    // The strike: from rest to half a cell towards the rock.
    EXPECT_NEAR(toolX(0.9f), 0.25f, 1e-5f);
    EXPECT_NEAR(toolX(1.0f), 0.5f, 1e-5f);
    EXPECT_FALSE(scene.swing->IsFirstAttackSinceTargetChange());
    // The next cycle's return brings it back from the strike point.
    EXPECT_NEAR(toolX(0.4f), 0.25f, 1e-5f);
    EXPECT_NEAR(toolX(0.0f), 0.25f, 1e-5f) << "no progress: left where it is";

    // A new target: from rest again.
    auto other = std::make_shared<Mine::Rock>(std::make_shared<Mine::RockConfig>());
    other->SetPosition({0, -3});
    scene.miner->target->SetValue(other);
    EXPECT_TRUE(scene.swing->IsFirstAttackSinceTargetChange());
    EXPECT_FLOAT_EQ(toolX(0.3f), 0);
    EXPECT_FLOAT_EQ(toolX(0.9f), 0);
    EXPECT_NEAR(scene.tool->Position().y, -0.25f, 1e-5f);
}

TEST(HealthBarPresenter, ShowsTheShareOfHealthAndHidesWhenFullOrGone) {
    Platform::Engine::Testing::EngineFixture f;
    GameObject& owner = f.engine.CreateGameObject("Owner");
    owner.SetActive(false);
    owner.AddComponent<Transform>();
    HealthBarPresenter& bar = AddHealthBar(owner);
    owner.SetActive(true);
    auto health = std::make_shared<Health::HealthController>(10.0f);
    bar.Model()->Set(health);
    GameObject& slider = bar.slider->GetGameObject();
    struct Case {
        float health;
        bool shown;
    };
    // Exactly full hides, exactly empty hides, anything between shows.
    for (Case c :
         {Case{10, false}, Case{9.99f, true}, Case{5, true}, Case{0.01f, true}, Case{0, false}, Case{-3, false}}) {
        health->Reset();
        health->Damage(10 - c.health);
        EXPECT_EQ(slider.ActiveSelf(), c.shown) << c.health;
        if (c.shown) {
            EXPECT_NEAR(bar.slider->Value(), c.health / 10, 1e-5f) << c.health;
        }
    }
    bar.hideIfFull = false;
    health->Reset();
    bar.Model()->Set(std::make_shared<Health::HealthController>(4.0f));
    EXPECT_TRUE(slider.ActiveSelf());
}

// The bar's fill on screen: a world-space bar two units wide at the centre
// of a camera that shows 10 units across 200 pixels (20 pixels per unit).
TEST(HealthBarPresenter, TheFillCoversTheShareOfTheBarOnScreen) {
    Platform::Engine::Testing::EngineFixture f;
    Platform::Engine::Screen::Of(f.engine).SetSize(200, 200);
    GameObject& cameraObject = f.engine.CreateGameObject("Camera");
    cameraObject.AddComponent<Transform>().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Platform::Engine::Camera>();
    camera.orthographicSize = 5;
    camera.backgroundColor = Platform::Engine::Color::Black();
    GameObject& owner = f.engine.CreateGameObject("Owner");
    owner.SetActive(false);
    owner.AddComponent<Transform>();
    HealthBarStyle style;
    style.offset = {0, 0};
    style.size = {2, 0.5f};
    style.back = Platform::Engine::Color::FromRgba32(0x0000FFFF);
    style.fill = Platform::Engine::Color::FromRgba32(0x00FF00FF);
    HealthBarPresenter& bar = AddHealthBar(owner, style);
    owner.SetActive(true);
    auto health = std::make_shared<Health::HealthController>(4.0f);
    bar.Model()->Set(health);
    health->Damage(1);  // 3 of 4 left

    Platform::Engine::Render::SoftwareRenderer renderer;
    renderer.AttachTo(f.engine);
    Platform::Engine::Render::RgbaImage image;
    f.engine.Step(Frame);
    renderer.Render(f.engine, image);
    // The bar spans x 80..120 and y 95..105 (y counted from the top here).
    auto at = [&image](int x, int y) { return image.Rgba32At(x, y); };
    int green = 0, blue = 0;
    for (int x = 80; x < 120; ++x) {
        green += at(x, 100) == 0x00FF00FFu ? 1 : 0;
        blue += at(x, 100) == 0x0000FFFFu ? 1 : 0;
    }
    EXPECT_EQ(green, 30);
    EXPECT_EQ(blue, 10);
    EXPECT_EQ(at(80, 100), 0x00FF00FFu) << "the fill starts at the left end";
    EXPECT_EQ(at(119, 100), 0x0000FFFFu);
    EXPECT_EQ(at(100, 90), 0x000000FFu) << "nothing above the bar";

    health->Damage(10);  // gone: hidden
    f.engine.Step(Frame);
    renderer.Render(f.engine, image);
    EXPECT_EQ(at(100, 100), 0x000000FFu);
}

// The worker presenters in a running game: made with their workers, they
// follow them, bob and face their way, and every worker shown again (the
// roster a level reset rebuilds from the pool) draws its bob's phase.
TEST(CharacterPresenters, WorkersOfARunningGameAreShownWhereTheyAre) {
    Testing::PresentedGame presented;
    Testing::GameFixture& game = presented.Game();
    auto bobDraws = [&game] {
        return std::count_if(game.Random().Journal().begin(), game.Random().Journal().end(),
                             [](const auto& draw) { return !draw.isInt && draw.floatMax == 0.6f; });
    };
    EXPECT_EQ(bobDraws(), 2) << "one miner and one collector";
    auto findRoot = [&game](const std::string& name) -> GameObject& {
        for (GameObject* root : game.Engine().RootObjects())
            if (root->Name() == name && root->ActiveSelf()) return *root;
        throw std::runtime_error("no " + name);
    };
    // A side tunnel: the miner walks right into it to dig its end, and
    // left again when the night sends it home.
    CharacterPtr miner = game.WorkerAt<ICharacter>(0);
    ASSERT_EQ(miner->Config()->Id, "Miner");
    GameObject& root = findRoot("Miner");
    Transform& shownAt = *root.GetComponent<Transform>();
    Transform& sprite = *root.GetComponent<CharacterMovementPresenter>()->spriteRenderer->GetComponent<Transform>();
    // The first rock row is y -2, below the open shaft (0, 0) and (0, -1).
    game.BreakRock({0, -2});
    game.BreakRock({1, -2});
    game.MarkRock({2, -2});
    bool turnedRight = false, turnedLeft = false;
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const Vector2 was = miner->Position();
            const float shownBefore = shownAt.Position().x;
            game.Step();
            // The presenter follows in the frame's update stream, which may
            // run before the simulation's tick: at most one frame behind.
            const Vector3 shown = shownAt.Position();
            const Vector2 at = miner->Position();
            ASSERT_TRUE(shown == (Vector3{at.x, at.y, 0}) || shown == (Vector3{was.x, was.y, 0}));
            if (shown.x > shownBefore) {
                turnedRight = true;
                EXPECT_EQ(sprite.LocalScale().x, -1);
            } else if (shown.x < shownBefore) {
                turnedLeft = true;
                EXPECT_EQ(sprite.LocalScale().x, 1);
            }
        }
    };
    watch(300);
    EXPECT_TRUE(turnedRight);
    EXPECT_EQ(miner->Position(), (Vector2{1, -2}));
    game.StartNight();
    watch(300);
    EXPECT_TRUE(turnedLeft);
    EXPECT_EQ(sprite.LocalScale().x, 1) << "home, still facing left";

    game.Random().ClearJournal();
    game.Level().DebugLevelReset();
    game.StepFrames(5);
    EXPECT_EQ(bobDraws(), 2) << "the rebuilt roster, shown again from the pool";
}

}  // namespace
}  // namespace Halvex::Cragwight::Characters::Presentation
