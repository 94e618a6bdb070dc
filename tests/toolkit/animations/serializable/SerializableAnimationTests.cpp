/*
 * Plays the serializable animations on engine components in steps of 0.1 s and compares alpha,
 * pivot, scale and position with values worked out by hand. Play gives a routine that a host
 * component steps, while tweens advanced by the engine move the values, so several expectations
 * depend on the frame in which the routine goes on. Composites, looping pulses, a toggle component
 * and an ActiveHandler build on the same routines and are driven the same way. The last test
 * builds the animations from JSON instead of setting their fields in code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/LegacyAnimation.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Transform.h"
#include "platform/tweening/Tweens.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "toolkit/animations/ActiveHandler.h"
#include "toolkit/animations/serializable/CompositeAnimation.h"
#include "toolkit/animations/serializable/Easing.h"
#include "toolkit/animations/serializable/FadeInUIAnimation.h"
#include "toolkit/animations/serializable/FadeOutUIAnimation.h"
#include "toolkit/animations/serializable/PlayLegacyAnimation.h"
#include "toolkit/animations/serializable/PopUpAnimation.h"
#include "toolkit/animations/serializable/SerializableAnimationKinds.h"
#include "toolkit/animations/serializable/SlideAnimation.h"
#include "toolkit/animations/serializable/SmoothScaleLoopingAnimation.h"
#include "toolkit/animations/serializable/TogglePlayLoopingAnimation.h"

namespace {

using namespace Halvex::Animations;
using Platform::Engine::CanvasGroup;
using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::Routine;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Tweening::AnimationCurve;

// A component that only hosts routines.
class Host final : public Platform::Engine::Component {};

// One object carries everything the animations can target, plus the host that runs their routines,
// because the animations are plain objects and not components. Declaration order matters: the
// components are added to the object created just above them.
struct AnimationTest : Platform::Engine::Testing::EngineFixture, ::testing::Test {
    GameObject& object = engine.CreateGameObject("Animated");
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    RectTransform& rect = object.AddComponent<RectTransform>();
    Host& host = object.AddComponent<Host>();
    int completions = 0;

    // The returned function holds the fixture's pointer, and each call adds one to a running
    // total, so a test that plays twice expects 2 and not 1 at the end.
    std::function<void()> Count() {
        return [this] { ++completions; };
    }
    // At the default step ten frames make one second, which is why many durations here are 1 s:
    // five frames are then half way.
    void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(delta);
    }
};

TEST(Easing, FollowsTheStandardCurves) {
    struct Case {
        float (*ease)(float);
        float x;
        float expected;
    };
    // Out-quad at 0.5 is 1 - 0.5² = 0.75 and in-expo at 0.5 is 2^-5 = 0.03125. In-expo at 0 would
    // come to 2^-10, about 0.001, by the formula alone, so the exact 0 needs its own case. The
    // out-bounce inputs 0.2, 0.5, 0.85 and 1 fall into its four different arcs, which meet at
    // 1/2.75, 2/2.75 and 2.5/2.75.
    const Case cases[] = {
        {Easing::EaseOutQuad, 0.5f, 0.75f},
        {Easing::EaseInQuad, 0.5f, 0.25f},
        {Easing::EaseInExpo, 0.0f, 0.0f},
        {Easing::EaseInExpo, 1.0f, 1.0f},
        {Easing::EaseInExpo, 0.5f, 0.03125f},
        {Easing::EaseInOutSine, 0.5f, 0.5f},
        {Easing::EaseInOutSine, 1.0f, 1.0f},
        {Easing::EaseOutBounce, 0.2f, 7.5625f * 0.04f},
        {Easing::EaseOutBounce, 0.5f, 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
        {Easing::EaseOutBounce, 0.85f, 7.5625f * (0.85f - 2.25f / 2.75f) * (0.85f - 2.25f / 2.75f) + 0.9375f},
        {Easing::EaseOutBounce, 1.0f, 1.0f},
        {Easing::EaseInOutBounce, 0.0f, 0.0f},
        {Easing::EaseInOutBounce, 0.5f, 0.5f},
        {Easing::EaseInOutBounce, 1.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.ease(c.x), c.expected, 1e-5f) << "x = " << c.x;
}

TEST_F(AnimationTest, SkipWithoutPlaySetsTheEndValue) {
    FadeOutUIAnimation fadeOut;
    fadeOut.fadeTarget = group;
    // Nothing has been played, so there is no running sequence to finish; Skip has to write the
    // end value by itself.
    fadeOut.Skip();
    EXPECT_EQ(group.alpha, 0.0f);
    FadeInUIAnimation fadeIn;
    fadeIn.fadeTarget = group;
    // Run after the fade-out has left alpha at 0, so reaching 1 is a visible change and not the
    // group's earlier value.
    fadeIn.Skip();
    EXPECT_EQ(group.alpha, 1.0f);
    SlideAnimation slide;
    slide.slideTarget = rect;
    slide.endPivot = {0, 1};
    slide.Skip();
    EXPECT_EQ(rect.Pivot(), (Vector2{0, 1}));
}

TEST_F(AnimationTest, FadeOutWaitsItsDelayFadesLinearlyAndCallsBackTheStepAfter) {
    FadeOutUIAnimation fade;
    fade.fadeTarget = group;
    fade.durationInSeconds = 0.4f;
    fade.delayInSeconds = 0.2f;
    // An alpha that is neither end of the fade shows that Play writes the start value 1 itself and
    // does not fade from wherever the target stands.
    group.alpha = 0.3f;
    host.StartRoutine(fade.Play(Count()));
    EXPECT_EQ(group.alpha, 1.0f);  // the start value at once
    Frames(4);                     // 0.2 s of delay, then 0.2 s of the fade
    // Half of the 0.4 s fade has passed: 1 - 0.2 / 0.4 = 0.5.
    EXPECT_NEAR(group.alpha, 0.5f, 1e-5f);
    Frames(1);
    EXPECT_EQ(completions, 0);
    // The fifth frame stood at 0.5 s, short of the 0.6 s that delay and duration make together.
    // The sixth reaches it, and both the end value and the callback are in place after that one
    // step.
    Frames(1);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_EQ(completions, 1);  // the routine goes on once the sequence has ended
    EXPECT_FALSE(fade.RunningSequence().IsActive());
}

TEST_F(AnimationTest, PlayingAgainKillsTheRunningFadeAndRestartsFromTheStart) {
    FadeInUIAnimation fade;
    fade.fadeTarget = group;
    fade.durationInSeconds = 1.0f;
    host.StartRoutine(fade.Play({}));
    Frames(5);
    // The handle is copied now because the second Play replaces what RunningSequence returns, and
    // the old sequence could not be examined afterwards.
    const auto first = fade.RunningSequence();
    EXPECT_NEAR(group.alpha, 0.5f, 1e-5f);
    host.StartRoutine(fade.Play({}));
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(fade.RunningSequence().IsActive());
    fade.Reset();
    // A sequence still alive would lift alpha to 0.3 in these three frames, so an unchanged 0
    // shows that Reset ended it.
    Frames(3);
    EXPECT_EQ(group.alpha, 0.0f);  // a reset leaves the target where it is
}

TEST_F(AnimationTest, SlideEasesThePivotOutQuadratically) {
    SlideAnimation slide;
    slide.slideTarget = rect;
    slide.durationInSeconds = 1.0f;
    slide.startPivot = {0, 0};
    // The axes have different distances to cover, so the same eased fraction gives different
    // values: 0.75 × 1 for x and 0.75 × 2 for y.
    slide.endPivot = {1, 2};
    host.StartRoutine(slide.Play({}));
    Frames(5);  // half way: out-quad gives three quarters of the way
    EXPECT_NEAR(rect.Pivot().x, 0.75f, 1e-5f);
    EXPECT_NEAR(rect.Pivot().y, 1.5f, 1e-5f);
    Frames(5);
    EXPECT_EQ(rect.Pivot(), (Vector2{1, 2}));
}

TEST_F(AnimationTest, PopUpFollowsItsCurveAndSkipsToTheNaturalScale) {
    auto config = std::make_shared<PopUpAnimationConfig>();
    config->SetDuration(1.0f);
    // Overshoots to 1.2 half way and settles at 1: the curve is the scale.
    config->SetScalingCurve(AnimationCurve{{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
    PopUpAnimation popUp;
    popUp.config = config;
    popUp.scaleTarget = rect;
    host.StartRoutine(popUp.Play(Count()));
    // The curve's value at time 0 is applied while the routine is being started, before any frame,
    // so the target does not appear at its old scale first.
    EXPECT_EQ(rect.LocalScale(), (Vector3{0, 0, 0}));
    Frames(5);
    // Half of the one-second duration lands on the middle key, so the scale is allowed to pass 1
    // and must not be clamped.
    EXPECT_NEAR(rect.LocalScale().x, 1.2f, 1e-5f);
    Frames(5);
    EXPECT_EQ(rect.LocalScale(), Vector3::One());
    EXPECT_EQ(completions, 1);
    popUp.Skip();
    EXPECT_EQ(rect.LocalScale(), Vector3::One());
}

TEST_F(AnimationTest, CompositeStepsItsChildrenOncePerFrameAndCompletesTwoFramesLater) {
    auto fadeIn = std::make_shared<FadeInUIAnimation>();
    fadeIn->fadeTarget = group;
    fadeIn->durationInSeconds = 1.0f;
    auto slide = std::make_shared<SlideAnimation>();
    slide->slideTarget = rect;
    slide->durationInSeconds = 1.0f;
    slide->endPivot = {1, 1};
    CompositeAnimation composite;
    // The null entry in the middle must be passed over without stopping the children after it.
    composite.animations = {fadeIn, nullptr, slide};
    host.StartRoutine(composite.Play(Count()));
    EXPECT_EQ(group.alpha, 0.0f);  // every child started on the first step
    Frames(1);
    EXPECT_EQ(completions, 0);
    // Each child's routine gets one step per frame whatever its tween still has to do. Both
    // therefore count as finished after two frames, or 0.2 s, although their tweens last 1 s.
    Frames(1);
    EXPECT_EQ(completions, 1);  // the children called back on their second step
    EXPECT_TRUE(fadeIn->RunningSequence().IsActive()) << "the children's tweens run on";
    // Skip is passed on to the children and puts both targets at their end values while the tweens
    // are still on their way.
    composite.Skip();
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(rect.Pivot(), (Vector2{1, 1}));

    CompositeAnimation empty;
    host.StartRoutine(empty.Play(Count()));
    // Without children there is nothing to wait for: the callback comes during StartRoutine,
    // raising the total from 1 to 2 with no frame in between.
    EXPECT_EQ(completions, 2);
}

TEST_F(AnimationTest, CompositeAsAHideAnimationDeactivatesWhenItCompletes) {
    // A separate panel is used because the hide deactivates its object, which would also stop
    // routines hosted on the fixture's own object.
    GameObject& panel = engine.CreateGameObject("Panel");
    auto& panelGroup = panel.AddComponent<CanvasGroup>();
    auto& handler = panel.AddComponent<Halvex::ActiveAnimations::ActiveHandler>();
    auto fadeOut = std::make_shared<FadeOutUIAnimation>();
    fadeOut->fadeTarget = panelGroup;
    fadeOut->durationInSeconds = 1.0f;
    auto composite = std::make_shared<CompositeAnimation>();
    composite->animations = {fadeOut};
    handler.hideAnimation = composite;
    handler.SetActive(true, Halvex::ActiveAnimations::ActiveTransition::Skip, {});
    // Lets the handler go through its first frame, so the hide that follows is an ordinary
    // animated request and not a state applied at start.
    Frames(1);
    bool hidden = false;
    handler.SetActive(false, Halvex::ActiveAnimations::ActiveTransition::Animate, [&] { hidden = true; });
    Frames(1);
    EXPECT_FALSE(hidden);
    // The second frame completes the composite, and with it the hide, at 0.2 s. The panel goes
    // inactive then, well before the one-second fade would have reached its end.
    Frames(1);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(AnimationTest, LegacyClipPlaysByNameWaitsItsLengthAndSkipsToOneSecond) {
    // Half a second long, its curve moving x by one per second beyond it.
    auto clip = std::make_shared<Platform::Engine::AnimationClip>("Wobble");
    // The curve runs from 0 at 0 s to 2 at 2 s, so x equals the sampled time. Cutting the clip to
    // 0.5 s leaves curve beyond its end, which makes the time that Skip samples readable from x.
    clip->AddCurve("", Platform::Engine::AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 2, 2));
    clip->SetLength(0.5f);
    auto& player = object.AddComponent<Platform::Engine::LegacyAnimation>();
    // The clip has to be in the player before Play, because it is looked up there by its name.
    player.AddClip(clip);
    PlayLegacyAnimation animation;
    animation.animation = player;
    animation.animationClip = clip;
    host.StartRoutine(animation.Play(Count()));
    EXPECT_TRUE(player.IsPlaying("Wobble"));
    Frames(4);
    EXPECT_EQ(completions, 0);
    // Four frames are 0.4 s, short of the clip's 0.5 s; the fifth completes it, with x at 0.5.
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(rect.LocalPosition().x, 0.5f);
    animation.Skip();
    EXPECT_FLOAT_EQ(rect.LocalPosition().x, 1.0f);
}

TEST_F(AnimationTest, SmoothScaleEasesToTheLowEndFirstUnlessItIsThere) {
    SmoothScaleLoopingAnimation pulse;
    pulse.target = rect;
    pulse.duration = 1.0f;
    pulse.originalScale = 1.0f;
    // A looping Play takes no completion callback, since the swing goes on until it is stopped.
    host.StartRoutine(pulse.Play());
    EXPECT_TRUE(pulse.isPlaying);
    // The lead-in from 1.0 down to 0.9 takes half the duration. A full swing from 0.9 to 1.1 then
    // takes the whole 1 s, so the checks below fall at its middle, its top and, ten frames later,
    // back at the bottom.
    Frames(5);  // 0.5 s: at the low end, then the swing begins
    EXPECT_NEAR(rect.LocalScale().x, 0.9f, 1e-5f);
    Frames(5);
    EXPECT_NEAR(rect.LocalScale().x, 1.0f, 1e-5f);  // half way up (in-out-quad at 0.5)
    Frames(5);
    EXPECT_NEAR(rect.LocalScale().x, 1.1f, 1e-5f);
    Frames(10);
    EXPECT_NEAR(rect.LocalScale().x, 0.9f, 1e-5f) << "the swing comes back";
    // Stopping does not leave the target where the swing was, at 0.9; it goes back to
    // originalScale.
    pulse.Stop();
    EXPECT_FALSE(pulse.isPlaying);
    EXPECT_EQ(rect.LocalScale(), Vector3::One());

    // Starting at the low end leaves out the lead-in. After five frames the scale is therefore
    // 1.0, half way up, where a lead-in would have it still at 0.9.
    rect.SetLocalScale({0.9f, 0.9f, 0.9f});
    host.StartRoutine(pulse.Play());
    Frames(5);  // straight into the swing
    EXPECT_NEAR(rect.LocalScale().x, 1.0f, 1e-5f);
    pulse.Reset();
}

TEST_F(AnimationTest, TogglePlaysThePulseWhileTheValueDiffersFromTheInversion) {
    GameObject& toggled = engine.CreateGameObject("Pulse");
    // The object stays inactive while the toggle is set up, so the inversion, the animation and
    // the model value are all in place when activation makes it act on them.
    toggled.SetActive(false);
    auto& scaled = toggled.AddComponent<Platform::Engine::Transform>();
    auto pulse = std::make_shared<SmoothScaleLoopingAnimation>();
    pulse->target = scaled;
    auto& toggle = toggled.AddComponent<TogglePlayLoopingAnimation>();
    // The pulse plays while the model's value differs from this flag: with true here, false plays
    // and true stops.
    toggle.invertIsPlaying = true;
    toggle.loopingAnimation = pulse;
    toggle.Model()->Set(false);
    toggled.SetActive(true);
    EXPECT_TRUE(pulse->isPlaying);
    EXPECT_TRUE(toggle.StartedRoutine().IsRunning());
    Frames(3);
    EXPECT_NE(scaled.LocalScale().x, 1.0f);
    toggle.Model()->Set(true);
    EXPECT_FALSE(pulse->isPlaying);
    EXPECT_FALSE(toggle.StartedRoutine().IsRunning());
    EXPECT_EQ(scaled.LocalScale(), Vector3::One());
    // False differs from the inversion again, so the pulse is running once more when the object is
    // deactivated.
    toggle.Model()->Set(false);
    toggled.SetActive(false);  // the disable's false would play: nothing starts on an inactive object
    EXPECT_FALSE(toggle.StartedRoutine().IsRunning());
    EXPECT_TRUE(log->Entries().empty());
}

TEST(SerializableAnimationKinds, DataFilesAuthorTheTuningInline) {
    // Holds one field of each abstract animation type, so the reader has to choose the concrete
    // class from the data's own kind entry.
    class Holder final : public Platform::Assets::Asset {
    public:
        void Read(Platform::Assets::FieldReader& reader) override {
            reader.Read("show", show);
            reader.Read("pulse", pulse);
        }
        std::shared_ptr<SerializableAnimation> show;
        std::shared_ptr<SerializableLoopingAnimation> pulse;
    };
    Platform::Assets::AssetDatabase database;
    // The kinds, Holder included, have to be registered before loading, because the data names its
    // types only by these strings.
    RegisterSerializableAnimationKinds(database.Kinds());
    database.Kinds().Register<Holder>("Holder");
    database.LoadFromString("data.json", R"([
        {"kind": "PopUpAnimationConfig", "name": "PopUp", "duration": 0.3,
         "scalingCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}},
        {"kind": "Holder", "name": "Panel",
         "show": {"kind": "CompositeAnimation", "animations": [
            {"kind": "FadeOutUIAnimation", "durationInSeconds": 0.5, "delayInSeconds": 0.1},
            {"kind": "SlideAnimation", "startPivot": {"x": 0, "y": 1}},
            {"kind": "PopUpAnimation", "config": {"ref": "PopUp"}},
            {"kind": "PlayLegacyAnimation"}, {"kind": "FadeInUIAnimation"}]},
         "pulse": {"kind": "SmoothScaleLoopingAnimation", "scaleRange": {"x": 0.8, "y": 1.2}, "duration": 3}}
    ])");
    auto holder = database.Get<Holder>("Panel");
    // A cast to a reference throws std::bad_cast when the data produced another kind, so each of
    // these casts is also a check.
    auto& composite = dynamic_cast<CompositeAnimation&>(*holder->show);
    // ASSERT stops the test here if the count is wrong, since the lines below index into the
    // vector.
    ASSERT_EQ(composite.animations.size(), 5u);
    auto& fade = dynamic_cast<FadeOutUIAnimation&>(*composite.animations[0]);
    EXPECT_EQ(fade.durationInSeconds, 0.5f);
    EXPECT_EQ(fade.delayInSeconds, 0.1f);
    auto& slide = dynamic_cast<SlideAnimation&>(*composite.animations[1]);
    EXPECT_EQ(slide.startPivot, (Vector2{0, 1}));
    // The data gives only startPivot; endPivot keeps the default from the class.
    EXPECT_EQ(slide.endPivot, (Vector2{0.5f, 0.5f}));
    // This compares pointers: the reference in the data must resolve to the database's own PopUp
    // asset and not to a copy.
    EXPECT_EQ(dynamic_cast<PopUpAnimation&>(*composite.animations[2]).config,
              database.Get<PopUpAnimationConfig>("PopUp"));
    auto& pulse = dynamic_cast<SmoothScaleLoopingAnimation&>(*holder->pulse);
    EXPECT_EQ(pulse.scaleRange, (Vector2{0.8f, 1.2f}));
    EXPECT_EQ(pulse.duration, 3.0f);
}

}  // namespace
