/*
 * Checks how buttons and toggles change their look, and the animations that do it. The animation
 * tests call a transition directly and read alpha or scale after a counted number of frames; the
 * button tests mostly swap in a recorder that notes the requested state, duration and cancellation
 * token. Transitions sample once in the frame of the call, so n further steps put the curve at (n
 * + 1) / 8 for the half-second duration used here. Starting a new state cancels the token of the
 * one before it, which both the recorder and the toggle test rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/selectables/CompositeSelectableAnimation.h"
#include "scenes_ui/selectables/CustomButton.h"
#include "scenes_ui/selectables/CustomToggle.h"
#include "scenes_ui/selectables/FadeSelectableAnimation.h"
#include "scenes_ui/selectables/HoldableCustomButton.h"
#include "scenes_ui/selectables/ScaleSelectableAnimation.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using namespace Halvex::Selectables::Presentation;
using Platform::Engine::EventSystem;
using Platform::Engine::GameObject;
using Platform::Engine::Graphic;
using Platform::Engine::Handle;
using Platform::Engine::Image;
using Platform::Engine::PointerEventData;
using Platform::Engine::SelectionState;
using Platform::Engine::StateTransition;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;
using Platform::Tasks::CancellationToken;
using Platform::Tasks::CancellationTokenSource;
using Platform::Tasks::Task;
using Platform::Tweening::AnimationCurve;

// Binary-exact frame time and duration, so the curve's fraction adds up to
// exactly 1 after eight frames.
constexpr float Frame = 0.0625f;
// One frame moves a transition on by 0.0625 / 0.5 = 0.125. The expected alphas and scales below
// are built from multiples of that step.
constexpr float Duration = 0.5f;

// Records every transition it is asked for.
class RecordingAnimation final : public ISelectableAnimation {
public:
    Task<void> TransitionToNormal(float d, CancellationToken t) override { return Note("Normal", d, t); }
    Task<void> TransitionToHighlighted(float d, CancellationToken t) override { return Note("Highlighted", d, t); }
    Task<void> TransitionToPressed(float d, CancellationToken t) override { return Note("Pressed", d, t); }
    Task<void> TransitionToDisabled(float d, CancellationToken t) override { return Note("Disabled", d, t); }
    Task<void> TransitionToSelected(float d, CancellationToken t) override { return Note("Selected", d, t); }

    std::vector<std::string> calls;
    std::vector<float> durations;
    std::vector<CancellationToken> tokens;

private:
    // The three lists grow together, so one index describes one call. The token is kept after the
    // call so that a test can see whether it was cancelled later. The returned task is already
    // complete, which means a recorded transition takes no time.
    Task<void> Note(const char* state, float duration, CancellationToken token) {
        calls.push_back(state);
        durations.push_back(duration);
        tokens.push_back(token);
        return Task<void>::CompletedTask();
    }
};

struct SelectablesFixture : Platform::Engine::Testing::EngineFixture, ::testing::Test {
    // Runs one frame before the test body, so that a frame time of 0.0625 is in force when a
    // transition takes its first sample in the frame of the call.
    SelectablesFixture() { engine.Step(Frame); }

    Image& MakeImage(float alpha) {
        auto& image = engine.CreateGameObject("image").AddComponent<Image>();
        image.SetAlpha(alpha);
        return image;
    }

    // Normal leads to alpha 1, while pressed and selected lead to 0, so a change of state is
    // visible as a fade across the whole range. Highlighted is left as it comes, which the
    // fallback test depends on. The fade holds only a handle to the graphic, which belongs to the
    // engine's object.
    std::shared_ptr<FadeSelectableAnimation> MakeFade(Graphic& graphic) {
        auto fade = std::make_shared<FadeSelectableAnimation>();
        fade->graphics = {Handle<Graphic>(&graphic)};
        fade->normal.TargetAlpha = 1;
        fade->pressed = {};
        fade->pressed.IsEnabled = true;
        fade->pressed.TargetAlpha = 0;
        fade->selected.IsEnabled = true;
        fade->selected.TargetAlpha = 0;
        return fade;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Step(Frame);
    }
};

TEST_F(SelectablesFixture, TransitionSamplesAtOnceThenEachFrameAndEndsTheFrameAfterReachingOne) {
    Image& image = MakeImage(1);
    auto fade = MakeFade(image);
    Task<void> transition = fade->TransitionToPressed(Duration, {});
    EXPECT_FLOAT_EQ(image.Alpha(), 0.875f);  // t = 0.125 in the frame of the call
    // The call plus six steps make seven samples: 7 x 0.125 = 0.875 of the way, which leaves an
    // alpha of 1 - 0.875 = 0.125.
    Steps(6);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.125f);
    Steps(1);  // t reaches 1: the end state, but not yet done
    EXPECT_FLOAT_EQ(image.Alpha(), 0.0f);
    EXPECT_FALSE(transition.IsCompleted());
    Steps(1);
    EXPECT_TRUE(transition.IsCompletedSuccessfully());
}

TEST_F(SelectablesFixture, DisabledStateFallsBackToNormalAndZeroDurationAppliesAtOnce) {
    // Starts at 0.25, which is neither the normal target of 1 nor the ignored highlighted target
    // of 0, so the final value tells which state was applied.
    Image& image = MakeImage(0.25f);
    auto fade = MakeFade(image);
    fade->highlighted.TargetAlpha = 0;  // not enabled: ignored
    Task<void> transition = fade->TransitionToHighlighted(0, {});
    EXPECT_TRUE(transition.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(image.Alpha(), 1.0f);
}

TEST_F(SelectablesFixture, CancellationStopsWhereItStands) {
    Image& image = MakeImage(1);
    auto fade = MakeFade(image);
    CancellationTokenSource source;
    Task<void> transition = fade->TransitionToPressed(Duration, source.Token());
    // Four samples with the one from the call, so t = 0.5 and the alpha is 0.5. The two steps
    // after the cancellation would bring it to 0.25 if the transition went on.
    Steps(3);
    source.Cancel();
    EXPECT_TRUE(transition.IsCanceled());
    Steps(2);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.5f);
}

TEST_F(SelectablesFixture, ScaleStartsFromXAndBecomesUniform) {
    auto& transform = engine.CreateGameObject("scaled").AddComponent<Transform>();
    // Only x differs from the target. The expected 2 - 0.125 x (2 - 1) = 1.875 on y and z shows
    // that the start value is taken from x; had each axis started from its own value, y and z
    // would have stayed at 1.
    transform.SetLocalScale({2, 1, 1});
    ScaleSelectableAnimation scale;
    scale.target = Handle<Transform>(&transform);
    scale.pressed.IsEnabled = true;
    scale.pressed.TargetScale = 1;
    scale.TransitionToPressed(Duration, {}).Forget();
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.875f);
    EXPECT_FLOAT_EQ(transform.LocalScale().y, 1.875f);
    EXPECT_FLOAT_EQ(transform.LocalScale().z, 1.875f);
    scale.TransitionToNormal(0, {}).Forget();  // normal's default scale is 1
    EXPECT_EQ(transform.LocalScale().y, 1.0f);
}

TEST_F(SelectablesFixture, CompositeEndsWhenEveryMemberHas) {
    Image& quick = MakeImage(1);
    Image& slow = MakeImage(1);
    CompositeSelectableAnimation composite;
    composite.animations = {MakeFade(quick), MakeFade(slow)};
    // With no duration both members finish inside the call, so the composite's task is complete
    // without a single step, and both images stand at 0 for the fade back.
    Task<void> first = composite.TransitionToPressed(0, {});
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(quick.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(slow.Alpha(), 0.0f);

    Task<void> back = composite.TransitionToNormal(Duration, {});
    EXPECT_FLOAT_EQ(quick.Alpha(), 0.125f);
    EXPECT_FLOAT_EQ(slow.Alpha(), 0.125f);
    // Seven steps after the call bring both fades to t = 1, but each ends one frame later, and so
    // does the composite.
    Steps(7);
    EXPECT_FALSE(back.IsCompleted());
    Steps(1);
    EXPECT_TRUE(back.IsCompletedSuccessfully());
}

struct ButtonFixture : SelectablesFixture {
    // The animation may be null, for buttons that only pass their state on to others. The duration
    // of 0.25 is what animated transitions should hand to the recorder, as opposed to the 0 of
    // instant ones.
    CustomButton& MakeButton(const char* name, std::shared_ptr<RecordingAnimation> animation) {
        auto& button = engine.CreateGameObject(name).AddComponent<CustomButton>();
        button.animation = std::move(animation);
        button.transitionDuration.Set(0.25f);
        return button;
    }
    // Pointer event data is built on an event system, so the button tests that press by hand need
    // this object even though no input passes through it.
    EventSystem& events = engine.CreateGameObject("events").AddComponent<EventSystem>();
};

TEST_F(ButtonFixture, PressMirrorsOntoOtherButtonsAndFiresEachPointerDownOnce) {
    auto mainAnimation = std::make_shared<RecordingAnimation>();
    auto leftAnimation = std::make_shared<RecordingAnimation>();
    auto rightAnimation = std::make_shared<RecordingAnimation>();
    CustomButton& main = MakeButton("main", mainAnimation);
    CustomButton& left = MakeButton("left", leftAnimation);
    CustomButton& right = MakeButton("right", rightAnimation);
    main.otherButtonsToTransition = {Handle<CustomButton>(&left), Handle<CustomButton>(&right)};
    int mainDowns = 0, leftDowns = 0;
    auto r1 = main.onPointerDown.Add([&] { ++mainDowns; });
    auto r2 = left.onPointerDown.Add([&] { ++leftDowns; });
    Steps(1);  // started: each shows its state at once
    EXPECT_EQ(mainAnimation->calls.back(), "Normal");
    EXPECT_EQ(mainAnimation->durations.back(), 0.0f);
    // Drops the calls made at start, so that whatever is found after the press was caused by the
    // press.
    for (auto* animation : {mainAnimation.get(), leftAnimation.get(), rightAnimation.get()}) animation->calls.clear();

    PointerEventData data(events);
    // Only the main button receives the event. The left one must still count one pointer down,
    // which covers both a missing mirror and a doubled one.
    main.OnPointerDown(data);
    EXPECT_EQ(mainDowns, 1);
    EXPECT_EQ(leftDowns, 1);
    for (auto* animation : {mainAnimation.get(), leftAnimation.get(), rightAnimation.get()}) {
        ASSERT_FALSE(animation->calls.empty());
        EXPECT_EQ(animation->calls.back(), "Pressed");
        EXPECT_EQ(animation->durations.back(), 0.25f);
    }
    EXPECT_EQ(main.CurrentState(), SelectionState::Pressed);
    EXPECT_EQ(right.CurrentState(), SelectionState::Pressed);
}

TEST_F(ButtonFixture, NewStateCancelsTheRunningTransitionAndSameStateCanBeSkipped) {
    auto animation = std::make_shared<RecordingAnimation>();
    CustomButton& button = MakeButton("button", animation);
    Steps(1);
    button.DoStateTransition(SelectionState::Highlighted, StateTransition::Animated);
    CancellationToken highlighted = animation->tokens.back();
    EXPECT_FALSE(highlighted.IsCancellationRequested());
    std::size_t calls = animation->calls.size();
    // The button is already highlighted, so with `No` this request must not reach the animation,
    // and the number of recorded calls stays as it was.
    button.DoStateTransition(SelectionState::Highlighted, StateTransition::Animated,
                             CustomButton::IgnorePreviousState::No);
    EXPECT_EQ(animation->calls.size(), calls);
    button.DoStateTransition(SelectionState::Highlighted,
                             StateTransition::Animated);  // the button's own calls always run again
    // The repeated transition took a token of its own, and the one from the first highlight was
    // cancelled although the state did not change.
    EXPECT_TRUE(highlighted.IsCancellationRequested());
    EXPECT_EQ(animation->calls.size(), calls + 1);

    CancellationToken last = animation->tokens.back();
    button.GetGameObject().SetActive(false);  // disabling shows Normal at once, then cancels
    EXPECT_EQ(animation->calls.back(), "Normal");
    EXPECT_EQ(animation->durations.back(), 0.0f);
    // `last` belongs to the repeated highlight, while the newest token belongs to the Normal shown
    // on disabling. Both must be cancelled, so that nothing goes on animating a disabled button.
    EXPECT_TRUE(last.IsCancellationRequested());
    EXPECT_TRUE(animation->tokens.back().IsCancellationRequested());
}

TEST_F(ButtonFixture, WithoutAnimationOnlyMirrorsAndRejectsUnknownStates) {
    auto leftAnimation = std::make_shared<RecordingAnimation>();
    CustomButton& main = MakeButton("main", nullptr);
    CustomButton& left = MakeButton("left", leftAnimation);
    main.otherButtonsToTransition = {Handle<CustomButton>(&left)};
    // Called before any frame has run, so the mirroring does not depend on the buttons having
    // started.
    main.DoStateTransition(SelectionState::Disabled, StateTransition::Instant);
    EXPECT_EQ(leftAnimation->calls.back(), "Disabled");
    // The cast makes a value that is none of the known states. It must be refused even here, where
    // there is no animation to choose a transition for.
    EXPECT_THROW(main.DoStateTransition(static_cast<SelectionState>(7), StateTransition::Animated),
                 Platform::Runtime::ArgumentOutOfRangeException);
}

TEST_F(ButtonFixture, HeldButtonRepeatsByBlocksOfTheCurveAndReleaseResets) {
    auto& button = engine.CreateGameObject("hold").AddComponent<HoldableCustomButton>();
    // The curve's time counts blocks of ten repeats, not seconds. Clicks one to ten fall in block
    // 0 and wait 0.5 s each, which is eight frames; from then on block 1 applies, with 0.25 s or
    // four frames.
    button.holdTimeCurve = AnimationCurve({{0, 0.5f}, {1, 0.25f}});
    int clicks = 0;
    auto r = button.onClick.Add([&] { ++clicks; });
    Steps(1);
    PointerEventData data(events);
    button.OnPointerDown(data);
    EXPECT_TRUE(button.IsHeld().Value());
    // 7 x 0.0625 = 0.4375 s, one frame short of the first repeat.
    Steps(7);
    EXPECT_EQ(clicks, 0);
    Steps(1);  // 0.5 s
    EXPECT_EQ(clicks, 1);
    Steps(8 * 9);  // the first ten repeats, one every 0.5 s
    EXPECT_EQ(clicks, 10);
    Steps(4);  // then one every 0.25 s
    EXPECT_EQ(clicks, 11);
    Steps(4);
    EXPECT_EQ(clicks, 12);

    button.OnPointerUp(data);
    EXPECT_FALSE(button.IsHeld().Value());
    EXPECT_EQ(button.HoldClickCount(), 0);
    button.OnPointerDown(data);
    // Four frames would be enough for a click at the fast rate reached before the release. None
    // comes, and four more frames complete the 0.5 s of the first block.
    Steps(4);
    EXPECT_EQ(clicks, 12);  // the count starts over at the slow block
    Steps(4);
    EXPECT_EQ(clicks, 13);
}

TEST_F(ButtonFixture, NotInteractableButtonIsNotHeld) {
    auto& button = engine.CreateGameObject("hold").AddComponent<HoldableCustomButton>();
    button.SetInteractable(false);
    PointerEventData data(events);
    button.OnPointerDown(data);
    EXPECT_FALSE(button.IsHeld().Value());
}

TEST_F(SelectablesFixture, ToggleSwitchedBackCancelsAndStartsFromWhereItStood) {
    // 0.3 is neither end of the fade, so reaching 1 after the first step shows that the start
    // applied the off state.
    Image& image = MakeImage(0.3f);
    auto& toggle = engine.CreateGameObject("toggle").AddComponent<CustomToggle>();
    toggle.animation = MakeFade(image);
    toggle.transitionDuration.Set(Duration);
    Steps(1);  // start: off shows normal at once
    EXPECT_FLOAT_EQ(image.Alpha(), 1.0f);

    toggle.SetIsOn(true);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.875f);
    // With the sample from the call this makes four, so the fade to 0 is halfway when the toggle
    // is switched back.
    Steps(3);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.5f);
    toggle.SetIsOn(false);
    // The new transition covers the remaining 0.5, so its first sample adds 0.5 x 0.125 = 0.0625.
    // If the first fade still ran, both would write the same alpha.
    EXPECT_FLOAT_EQ(image.Alpha(), 0.5625f);  // from 0.5 toward 1, t = 0.125
    Steps(7);
    EXPECT_FLOAT_EQ(image.Alpha(), 1.0f);
}

TEST_F(SelectablesFixture, ToggleWithoutAnimationFailsClearlyAtStart) {
    // The exception is not thrown out of `Steps`; the engine writes it to the log when the
    // component starts, and the test looks for it there.
    engine.CreateGameObject("toggle").AddComponent<CustomToggle>();
    Steps(1);
    auto messages = log->Messages(Platform::Engine::LogLevel::Exception);
    // Must hold before the first message is read. Exactly one entry also shows that the failure is
    // not reported twice.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("CustomToggle needs an animation"), std::string::npos) << messages[0];
}

}  // namespace
