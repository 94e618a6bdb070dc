/*
 * Checks how animation clips pose an object tree and how a player component carries them through
 * time. A clip binds curves to a path and a property; tests either sample it directly or let
 * LegacyAnimation play it while the engine steps, by default in frames of 0.1 s. The playback
 * tests use a linear slide, so the x position shows which time was last posed and can be compared
 * with the time the state reports. The final test loads clips from JSON through an asset database
 * and checks defaults and the errors for malformed fields.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimationKinds.h"
#include "platform/engine/animation/LegacyAnimation.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Transform.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Platform::Engine {
namespace {

using Tweening::AnimationCurve;

// A clip that moves its root's x from 0 to 10 over `length` seconds.
std::shared_ptr<AnimationClip> Slide(std::string name, float length, WrapMode wrap = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), wrap);
    // An empty path binds the curve to the object that is being animated. The value is 10 * time /
    // length, so 0.4 s into a 2 s clip gives x = 2.
    clip->AddCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, length, 10));
    return clip;
}

// The engine comes from a base class and is therefore ready when the member initializers below use
// it. Transform has to follow root for the same reason.
struct AnimationTest : ::testing::Test, Testing::EngineFixture {
    GameObject& root = engine.CreateGameObject("Root");
    Transform& transform = root.AddComponent<Transform>();

    // Adds a stopped player (nothing plays automatically) with the given clips.
    LegacyAnimation& Player(std::initializer_list<std::shared_ptr<AnimationClip>> clips) {
        auto& player = root.AddComponent<LegacyAnimation>();
        // Set before a clip is added and before the first step, so that only an explicit Play
        // moves the pose.
        player.playAutomatically = false;
        for (const auto& clip : clips) player.AddClip(clip);
        return player;
    }
    float X() const { return transform.LocalPosition().x; }
    // With the default delta, ten frames make one second of unscaled time.
    void Frames(int count, float delta = 0.1f) {
        for (int index = 0; index < count; ++index) engine.Step(delta);
    }
};

TEST_F(AnimationTest, SamplingPosesEveryBoundPropertyOfTheTreeAtTheTime) {
    GameObject& icon = root.CreateChild("Panel").CreateChild("Icon");
    auto& iconTransform = icon.AddComponent<Transform>();
    auto& image = icon.AddComponent<Image>();
    auto& group = root.AddComponent<CanvasGroup>();
    root.CreateChild("Icon");  // same name, wrong level: not the path's object

    AnimationClip clip("Show");
    // Each ramp runs from 0 to its end value in 2 s, so a sample at 1 s reads half of it. The end
    // values differ so that a curve applied to the wrong property shows up.
    const auto ramp = [](float to) { return AnimationCurve::Linear(0, 0, 2, to); };
    clip.AddCurve("", AnimatedProperty::LocalPositionX, ramp(2));
    clip.AddCurve("", AnimatedProperty::LocalPositionY, ramp(4));
    clip.AddCurve("", AnimatedProperty::LocalPositionZ, ramp(6));
    clip.AddCurve("", AnimatedProperty::CanvasGroupAlpha, ramp(1));
    clip.AddCurve("Panel/Icon", AnimatedProperty::LocalScaleX, ramp(8));
    clip.AddCurve("Panel/Icon", AnimatedProperty::LocalScaleY, ramp(10));
    clip.AddCurve("Panel/Icon", AnimatedProperty::LocalScaleZ, ramp(12));
    clip.AddCurve("Panel/Icon", AnimatedProperty::RotationZ, ramp(90));
    clip.AddCurve("Panel/Icon", AnimatedProperty::GraphicAlpha, ramp(0.5f));
    clip.AddCurve("Panel/Missing", AnimatedProperty::LocalPositionX, ramp(1));  // poses nothing
    clip.AddCurve("Panel", AnimatedProperty::GraphicAlpha, ramp(1));            // no graphic there
    // Without an explicit length, the clip is as long as its last key, here at 2 s.
    EXPECT_EQ(clip.Length(), 2.0f);

    // The two curves that find no target are passed over and do not keep the others from being
    // applied.
    clip.SampleAnimation(root, 1.0f);
    EXPECT_EQ(transform.LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_EQ(iconTransform.LocalScale(), (Vector3{4, 5, 6}));
    EXPECT_FLOAT_EQ(iconTransform.LocalEulerAngles().z, 45);
    EXPECT_FLOAT_EQ(image.color.a, 0.25f);

    clip.SampleAnimation(root, 5.0f);  // past the end the curves hold
    EXPECT_EQ(transform.LocalPosition(), (Vector3{2, 4, 6}));

    // The length may be set beyond the last key, but not below zero.
    clip.SetLength(3);
    EXPECT_EQ(clip.Length(), 3.0f);
    EXPECT_THROW(clip.SetLength(-1), Runtime::ArgumentException);
}

TEST_F(AnimationTest, PlayAdvancesInScaledTimeAndAOnceClipStopsPosedAtItsEnd) {
    auto& player = Player({Slide("Slide", 1)});
    ASSERT_TRUE(player.Play("Slide"));
    EXPECT_TRUE(player.IsPlaying("Slide"));
    EXPECT_EQ(X(), 0.0f);  // the first frame is posed at once
    Frames(1);             // starts the component: the frame counts
    EXPECT_NEAR(X(), 1, 1e-4f);
    // With a scale of 0 the engine still steps, but the clip stands still and keeps its pose.
    engine.Time().SetTimeScale(0);
    Frames(3);
    EXPECT_NEAR(X(), 1, 1e-4f);
    // One frame of 0.1 s at scale 2 adds 0.2 s to the 0.1 s already played: time 0.3, x = 3.
    engine.Time().SetTimeScale(2);
    Frames(1);
    EXPECT_NEAR(X(), 3, 1e-4f);
    EXPECT_NEAR(player.State("Slide")->Time(), 0.3f, 1e-5f);
    // Four more frames add 0.8 s and would reach 1.1, past the end at 1. The pose lands exactly on
    // the last value and does not overshoot.
    Frames(4);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.State("Slide")->IsPlaying());
    EXPECT_EQ(player.State("Slide")->Time(), 0.0f);  // rewound, ready to play again
    // Rewinding the state does not pose the object again, so x stays at the end value while time
    // reads 0.
    Frames(2);
    EXPECT_EQ(X(), 10.0f);
}

TEST_F(AnimationTest, ALoopWrapsAndSpeedScalesBothWays) {
    auto& player = Player({Slide("Spin", 1, WrapMode::Loop)});
    player.Play("Spin");
    Frames(13);  // 1.3 s
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.State("Spin")->Time(), 0.3f, 1e-4f);
    EXPECT_NEAR(X(), 3, 1e-3f);

    // The speed changes while the clip plays, so time runs backward from where it stands and not
    // from the end.
    player.State("Spin")->SetSpeed(-1);
    Frames(5);  // 0.3 back to -0.2, which wraps to 0.8
    EXPECT_NEAR(player.State("Spin")->Time(), 0.8f, 1e-4f);
    EXPECT_NEAR(X(), 8, 1e-3f);
}

TEST_F(AnimationTest, PlayByNameRestartsAndReplacesAndStopRewindsInPlace) {
    auto& player = Player({Slide("A", 1), Slide("B", 2)});
    player.Play("A");
    Frames(5);
    EXPECT_NEAR(X(), 5, 1e-3f);
    // Play on the clip that is already playing does not carry on: it goes back to 0 and poses that
    // at once, before a frame has passed.
    player.Play("A");  // from the start again
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(player.State("A")->Time(), 0.0f);
    Frames(2);
    // Only one of the two clips plays at a time here; starting B ends A.
    player.Play("B");
    EXPECT_FALSE(player.State("A")->IsPlaying());
    EXPECT_TRUE(player.IsPlaying("B"));
    // Four frames are 0.4 s of B's 2 s, so x = 10 * 0.4 / 2 = 2.
    Frames(4);
    EXPECT_NEAR(X(), 2, 1e-3f);

    player.Stop("A");  // not the playing clip
    EXPECT_TRUE(player.IsPlaying("B"));
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.State("B")->Time(), 0.0f);
    Frames(2);
    EXPECT_NEAR(X(), 2, 1e-3f);  // the pose stays

    // An unknown name is refused with a single warning and leaves no state behind.
    EXPECT_FALSE(player.Play("Missing"));
    EXPECT_EQ(log->Messages(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(player.State("Missing"), nullptr);
}

TEST_F(AnimationTest, TheDefaultClipPlaysWhenEnabledAndItsStateTellsTimeAndLength) {
    // The root is off during set-up, so automatic play cannot start before there is a default
    // clip. Activating the root further down is what triggers it.
    root.SetActive(false);
    auto& player = root.AddComponent<LegacyAnimation>();
    // Sets the default clip and also adds it to the player's clips, which is why the count below
    // is 2.
    player.SetClip(Slide("Idle", 2, WrapMode::Loop));
    player.AddClip(Slide("Other", 1));
    EXPECT_EQ(player.ClipCount(), 2u);
    AnimationState* state = player.DefaultClipState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Name(), "Idle");
    EXPECT_EQ(state->Length(), 2.0f);

    root.SetActive(true);  // plays automatically
    EXPECT_TRUE(player.IsPlaying("Idle"));
    // One frame moves the time from 1.5 to 1.6 of 2 s, so x = 8: playback goes on from a time that
    // was set by hand.
    state->SetTime(1.5f);
    Frames(1);
    EXPECT_NEAR(state->Time(), 1.6f, 1e-5f);
    EXPECT_NEAR(X(), 8, 1e-3f);
    EXPECT_THROW(state->SetTime(std::numeric_limits<float>::infinity()), Runtime::ArgumentException);

    player.Stop();
    // Without a name, Play starts the default clip.
    EXPECT_TRUE(player.Play());
    EXPECT_TRUE(player.IsPlaying("Idle"));

    // Adding a clip under a name already in use ends its playback and leaves the player without a
    // default, so Play without a name has nothing to start and returns false.
    player.AddClip(Slide("Idle", 3));  // replaces the default clip's state
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.DefaultClipState(), nullptr);
    EXPECT_FALSE(player.Play());
    EXPECT_THROW(player.AddClip(nullptr), Runtime::ArgumentException);
}

TEST(AnimationClipKind, DataFilesAuthorClipsWithDefaultsAndCheckedFields) {
    Assets::AssetDatabase database;
    // The kinds have to be registered before loading, since each entry in the data names its kind.
    RegisterAnimationKinds(database.Kinds());
    database.LoadFromString("clips.json", R"([
        {"kind": "AnimationClip", "name": "clips/Wobble", "wrapMode": "Loop", "curves": [
            {"path": "Icon", "property": "LocalScaleX",
             "curve": {"keys": [{"time": 0, "value": 1}, {"time": 0.75, "value": 1.2}]}}]},
        {"kind": "AnimationClip", "name": "clips/Fade", "clipName": "FadeIn", "length": 2,
         "curves": [{"property": "CanvasGroupAlpha", "curve": {"keys": [{"time": 0, "value": 0}]}}]}
    ])");
    auto wobble = database.Get<AnimationClip>("clips/Wobble");
    // Without a clipName, the last part of the asset name is used: "clips/Wobble" becomes
    // "Wobble".
    EXPECT_EQ(wobble->ClipName(), "Wobble");
    // Taken from the last key at 0.75. The other clip has its only key at 0, so its 2 s can only
    // come from the length field.
    EXPECT_EQ(wobble->Length(), 0.75f);
    EXPECT_EQ(wobble->GetWrapMode(), WrapMode::Loop);
    ASSERT_EQ(wobble->Curves().size(), 1u);
    EXPECT_EQ(wobble->Curves()[0].path, "Icon");
    auto fade = database.Get<AnimationClip>("clips/Fade");
    EXPECT_EQ(fade->ClipName(), "FadeIn");
    EXPECT_EQ(fade->Length(), 2.0f);
    // The second clip leaves out wrapMode and path; they default to Once and to the empty path,
    // which is the animated object itself.
    EXPECT_EQ(fade->GetWrapMode(), WrapMode::Once);
    EXPECT_EQ(fade->Curves()[0].path, "");

    // Caught by hand because the message matters: one exception has to list all four mistakes
    // below, each with the path of its field, and not stop at the first.
    try {
        database.LoadFromString("bad.json", R"({"kind": "AnimationClip", "length": -1,
            "curves": [{"property": "Opacity", "curve": {"keys": []}}, {"path": "A"}]})");
        FAIL() << "a malformed clip loaded";
    } catch (const Assets::AssetLoadException& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("bad.json: length: must not be negative"), std::string::npos) << text;
        EXPECT_NE(text.find("curves[0].property"), std::string::npos) << text;
        EXPECT_NE(text.find("curves[1].property"), std::string::npos) << text;
        EXPECT_NE(text.find("curves[1].curve"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace Platform::Engine
