/*
 * Exercises a set of small scene helpers, mostly by placing them on objects in a test engine and
 * stepping it. Components act through their life cycle hooks, so the tests control when an object
 * becomes active, when the first frame runs and when a hook such as Reset or OnValidate is called
 * by hand. Results are read from the neighbouring component that the helper changes, or from the
 * captured log. The last test covers lookups that find nothing at run time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/utilities/AssetCatalogueHelper.h"
#include "core/utilities/CanvasScalingController.h"
#include "core/utilities/ControlParticles.h"
#include "core/utilities/InjectFromAssetCatalogue.h"
#include "core/utilities/LogBehaviourLifeCycle.h"
#include "core/utilities/OrthographicWorldCanvasScaler.h"
#include "core/utilities/PlaySynchronizedAnimationClip.h"
#include "core/utilities/RandomizeAnimationTime.h"
#include "platform/engine/animation/LegacyAnimation.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/Transform.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using namespace Halvex;
using Platform::Engine::LogLevel;
using ::testing::ElementsAre;

struct UtilitiesTest : ::testing::Test, Platform::Engine::Testing::EngineFixture {};

TEST_F(UtilitiesTest, CanvasMatchesTheHeightOnlyOnScreensWiderThanNineBySixteen) {
    const struct {
        int width, height;
        // The limit is 9 / 16 = 0.5625, and only a larger ratio gives 1. 1080 / 1900 is about
        // 0.568 and crosses it, while 1440 / 2560 equals it and stays at 0.
        float match;
    } cases[] = {{1080, 1920, 0}, {1080, 1900, 1}, {1440, 2560, 0}, {1080, 2400, 0}, {1920, 1080, 1}};
    for (const auto& entry : cases) {
        EXPECT_EQ(Utilities::CanvasScalingController::GetMatchWidthOrHeight(entry.width, entry.height), entry.match)
            << entry.width << "x" << entry.height;
    }

    Platform::Engine::Screen::Of(engine).SetSize(1080, 1900);
    auto& object = engine.CreateGameObject("Canvas");
    // Keeps the controller from being enabled until Reset has found the scaler on the same object.
    object.SetActive(false);
    auto& scaler = object.AddComponent<Platform::Engine::CanvasScaler>();
    auto& controller = object.AddComponent<Utilities::CanvasScalingController>();
    controller.Reset();
    EXPECT_EQ(controller.canvasScaler.Get(), &scaler);
    object.SetActive(true);  // enabling applies the match
    EXPECT_EQ(scaler.matchWidthOrHeight, 1.0f);
}

TEST_F(UtilitiesTest, WorldCanvasSpansTwiceTheOrthographicSizeOnStart) {
    auto& object = engine.CreateGameObject("WorldCanvas");
    auto& transform = object.AddComponent<Platform::Engine::Transform>();
    auto& scaler = object.AddComponent<Cragwight::UI::OrthographicWorldCanvasScaler>();
    // Set before the first step, because the scale is applied when the component starts.
    scaler.orthographicSize = 11.04f;
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.01f);
    EXPECT_FLOAT_EQ(transform.LocalScale().y, 0.01f);
    EXPECT_EQ(transform.LocalScale().z, 1.0f);

    scaler.orthographicSize = 22.08f;
    // No frame runs after the change, so it is this call that recomputes the scale. Twice the size
    // gives twice the scale: 11.04 led to 0.01, and 22.08 leads to 0.02.
    scaler.OnValidate();
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.02f);
}

TEST_F(UtilitiesTest, ControlParticlesPlaysAndStopsEverySystem) {
    auto& object = engine.CreateGameObject("Burst");
    auto& first = object.CreateChild("A").AddComponent<Platform::Engine::ParticleSystem>();
    auto& second = object.CreateChild("B").AddComponent<Platform::Engine::ParticleSystem>();
    auto& control = object.AddComponent<ControlParticles>();
    control.particles = {first, second};
    control.Play();
    EXPECT_TRUE(first.IsPlaying() && second.IsPlaying());
    control.Stop();
    EXPECT_FALSE(first.IsPlaying() || second.IsPlaying());
}

// A clip of `length` seconds whose curve sets the object's x to the clip time.
std::shared_ptr<Platform::Engine::AnimationClip> ClockClip(std::string name, float length) {
    auto clip = std::make_shared<Platform::Engine::AnimationClip>(std::move(name));
    // The line runs from (0, 0) to (length, length), so its slope is one and the position read
    // back is the clip time itself.
    clip->AddCurve("", Platform::Engine::AnimatedProperty::LocalPositionX,
                   Platform::Tweening::AnimationCurve::Linear(0, 0, length, length));
    return clip;
}

// A type no catalogue holds.
class FakeClip final : public Platform::Runtime::Object {};

TEST_F(UtilitiesTest, SynchronizedClipIsSampledAtGameTimeModuloItsLength) {
    auto& object = engine.CreateGameObject("Torch");
    auto& transform = object.AddComponent<Platform::Engine::Transform>();
    object.AddComponent<PlaySynchronizedAnimationClip>().animation = ClockClip("Flicker", 2);
    std::vector<float> sampled;
    engine.Step(1.5f);
    sampled.push_back(transform.LocalPosition().x);
    engine.Step(1.0f);
    sampled.push_back(transform.LocalPosition().x);
    engine.Time().SetTimeScale(0);
    engine.Step(1.0f);
    sampled.push_back(transform.LocalPosition().x);
    // Game time is 1.5 after the first step and 2.5 after the second, which wraps to 0.5 in a clip
    // of two seconds. With the time scale at zero game time stands still, and so does the sample.
    EXPECT_THAT(sampled, ElementsAre(1.5f, 0.5f, 0.5f));
    // A clip without length has no remainder to take, so its time is defined as zero.
    EXPECT_EQ(PlaySynchronizedAnimationClip::ClipTime(3, 0), 0.0f);
}

TEST_F(UtilitiesTest, RandomizedClipTimeLiesWithinTheClipAndDiffersBetweenCopies) {
    std::vector<Platform::Engine::AnimationState*> states;
    const auto clip = ClockClip("Glint", 3);
    clip->SetWrapMode(Platform::Engine::WrapMode::Loop);
    for (int index = 0; index < 20; ++index) {
        auto& object = engine.CreateGameObject("Crystal");
        auto& player = object.AddComponent<Platform::Engine::LegacyAnimation>();
        player.SetClip(clip);
        states.push_back(player.DefaultClipState());
        object.AddComponent<RandomizeAnimationTime>().Reset();
    }
    engine.Step(1.0f / 60);
    int distinct = 0;
    for (const Platform::Engine::AnimationState* state : states) {
        EXPECT_GE(state->Time(), 0.0f);
        EXPECT_LE(state->Time(), 3.0f);
        // The first state is compared with itself too and never counts. One differing state among
        // the other nineteen is enough, so chance matches between random times do not fail the
        // test.
        if (state->Time() != states.front()->Time()) ++distinct;
    }
    EXPECT_GT(distinct, 0);
}

TEST_F(UtilitiesTest, LifecycleLoggerNamesItsObjectAndEachStep) {
    auto& object = engine.CreateGameObject("Probe");
    auto& logger = object.AddComponent<Utilities::LogBehaviourLifeCycle>();
    // The address is taken while the logger exists, because the object is destroyed before the
    // comparison. It shows that the log entry points at the component, not at the game object.
    const Platform::Runtime::Object* context = &logger;
    engine.Step(1.0f / 60);
    // Disabling comes before destruction, and the expected list has a single OnDisable, so
    // destroying an already disabled component does not report that step again.
    logger.SetEnabled(false);
    engine.DestroyImmediate(object);
    EXPECT_THAT(log->Messages(LogLevel::Info),
                ElementsAre("Probe Awake", "Probe OnEnable", "Probe Start", "Probe OnDisable", "Probe OnDestroy"));
    EXPECT_EQ(log->Entries().front().Context, context);
}

TEST_F(UtilitiesTest, EditorLookupsAreInertAtRunTime) {
    auto object = std::make_shared<Platform::Runtime::Object>();
    // Each lookup has its own way of coming up empty: this one returns false, GetAsset throws,
    // GetFirst gives null and GetAll an empty list. Callers have to handle them differently.
    EXPECT_FALSE(Attributes::InjectFromAssetCatalogue::RunOn(*object));
    const Attributes::InjectFromAssetCatalogue marker(Platform::Runtime::TypeId::Of<FakeClip>());
    EXPECT_THROW(marker.GetAsset(), Platform::Runtime::Exception);
    EXPECT_EQ(AssetCatalogueHelper::GetFirst<FakeClip>(), nullptr);
    EXPECT_EQ(AssetCatalogueHelper::GetFirst<FakeClip>("t:FakeClip"), nullptr);
    EXPECT_TRUE(AssetCatalogueHelper::GetAll<FakeClip>("t:FakeClip").empty());
}

}  // namespace
