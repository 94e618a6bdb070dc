/*
 * Drives the four kinds of fill bar through their models and checks what reaches the pivot, width,
 * slider, texts and colours. The fixture builds an inactive object; a test adds a bar and wires
 * its fields, and activating the object starts the bar. From then on, setting the model moves the
 * visuals, at once or as an animation that advances only when the fake engine is stepped. Expected
 * values part way through an animation follow an out-quad curve, which has covered three quarters
 * of the distance at half time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/tweening/AnimationCurve.h"
#include "scenes_ui/fill_bars/FillBar.h"
#include "scenes_ui/fill_bars/FillBarReactiveFloatProperty.h"
#include "scenes_ui/fill_bars/FillBarStepToWholeNumbers.h"
#include "scenes_ui/fill_bars/MaskFillBar.h"
#include "scenes_ui/fill_bars/SliderFillBar.h"
#include "scenes_ui/ui/TextView.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using namespace Halvex::UI;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::Label;
using Platform::Engine::RectTransform;
using Platform::Engine::Slider;
using Platform::Tweening::AnimationCurve;

// A bar object built inactive and wired, as a scene builds it; Show()
// activates it.
struct FillBarTest : Platform::Engine::Testing::EngineFixture, ::testing::Test {
    // The members below add components to this object as they initialise, so it has to stay
    // declared before them. It is inactive so that a bar does not start before its references are
    // set.
    GameObject& object = [this]() -> GameObject& {
        auto& created = engine.CreateGameObject("Bar");
        created.SetActive(false);
        return created;
    }();
    RectTransform& rect = object.AddComponent<RectTransform>();
    Image& flash = object.AddComponent<Image>();

    TextView& MakeText(const char* name) {
        auto& holder = engine.CreateGameObject(name);
        auto& label = holder.AddComponent<Label>();
        auto& view = holder.AddComponent<TextView>();
        view.text = label;
        return view;
    }
    static std::string Text(TextView& view) { return view.text->Text(); }
    // With the default delta a frame lasts 0.1 s, so the frame counts in the tests read as tenths
    // of a second.
    void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(delta);
    }
};

// The pivots run backwards here, from 1 when empty to 0 when full, so 0.25 gives 1 - 0.25 = 0.75.
// Models of -3 and 7 clamp to 0 and 1 before the mapping. No frame is stepped after activation, so
// each change lands at once, and the pivot's y must come through untouched.
TEST_F(FillBarTest, FillBarMapsTheClampedModelBetweenItsPivots) {
    auto& bar = object.AddComponent<FillBar>();
    bar.fillBarTransform = rect;
    bar.emptyPivotX = 1;
    bar.fullPivotX = 0;
    rect.SetPivot({0.5f, 0.3f});
    object.SetActive(true);
    for (auto [model, pivot] : std::vector<std::pair<float, float>>{{0.25f, 0.75f}, {-3, 1}, {7, 0}}) {
        bar.Model()->Set(model);
        EXPECT_EQ(rect.Pivot().x, pivot) << "model " << model;
        EXPECT_EQ(rect.Pivot().y, 0.3f);
    }
}

TEST_F(FillBarTest, FillBarIsImmediateInItsFirstFrameThenAnimatesWithAFlash) {
    auto& bar = object.AddComponent<FillBar>();
    bar.fillBarTransform = rect;
    bar.flashGraphics = {flash};
    flash.color = Color{0.2f, 0.4f, 0.6f, 0};
    // Set before activation, so the bar has to pick this value up when it is enabled.
    bar.Model()->Set(0.6f);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.6f);
    bar.Model()->Set(0.9f);  // still the frame it was enabled in
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.9f);
    EXPECT_EQ(flash.color.a, 0.0f);
    // One step ends the frame in which changes are immediate; the next change animates.
    Frames(1);
    EXPECT_FALSE(bar.IsFirstFrameSinceEnabled());

    bar.Model()->Set(0.5f);
    // The flash raises alpha alone to 1 at the start and keeps the graphic's own red, green and
    // blue.
    EXPECT_EQ(flash.color, (Color{0.2f, 0.4f, 0.6f, 1}));
    // Two frames are 0.2 s of a 0.4 s move: the pivot is at 0.9 - 0.3 = 0.6, and the flash has
    // faded from 1 to 0.25 on the same curve.
    Frames(2);
    EXPECT_NEAR(rect.Pivot().x, 0.9f - 0.4f * 0.75f, 1e-5f);  // half way, out-quad
    EXPECT_NEAR(flash.color.a, 0.25f, 1e-5f);
    Frames(2);
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.5f);
    EXPECT_EQ(flash.color.a, 0.0f);

    // The tween has to keep running although its object is now inactive.
    object.SetActive(false);  // the disable's 0 animates toward empty
    Frames(4);
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.0f);
}

// The curve would give a 0.4 s animation for any move, so reading the pivot without stepping a
// frame shows which changes skip it. Going full hides the visuals and does not use up the one
// immediate change, which the later 0.5 still gets.
TEST_F(FillBarTest, ReactiveFloatFillHidesItsVisualsWhileFull) {
    auto& visuals = engine.CreateGameObject("Visuals");
    auto& bar = object.AddComponent<FillBarReactiveFloatProperty>();
    bar.fillBarTransform = rect;
    bar.hideIfFull = true;
    bar.visuals = visuals;
    bar.changeAnimationCurveByDelta = AnimationCurve::Constant(0, 1, 0.4f);
    object.SetActive(true);
    // Moved by hand after enabling, so that a pivot left alone can be told apart from one written
    // as 0 or 1.
    rect.SetPivot({0.2f, 0.5f});
    bar.Model()->Set(1.0f);
    EXPECT_FALSE(visuals.ActiveSelf());
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.2f) << "a full bar leaves its pivot";
    bar.Model()->Set(0.5f);
    EXPECT_TRUE(visuals.ActiveSelf());
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.5f) << "the first change after enable is immediate";

    // With hideIfFull set the visuals are required: the missing reference surfaces from the
    // model's Set itself.
    bar.visuals = nullptr;
    EXPECT_THROW(bar.Model()->Set(1.0f), Platform::Runtime::InvalidOperationException);
}

// The curve is read with the distance moved after mapping, not with the change in the model: 1 to
// 2 is a move of 0.1. No frame passes between the first changes, so here it is the count of
// changes, not the frame, that decides what is immediate.
TEST_F(FillBarTest, ReactiveFloatFillTakesItsDurationFromTheCurve) {
    auto& bar = object.AddComponent<FillBarReactiveFloatProperty>();
    bar.fillBarTransform = rect;
    bar.flashGraphics = {flash};
    // 0 s for small moves, 0.4 s from a move of 0.3 on.
    bar.changeAnimationCurveByDelta = AnimationCurve{{0, 0, 0, 0}, {0.3f, 0, 0, 0}, {0.30001f, 0.4f, 0, 0}};
    bar.overrideMapping = true;
    bar.mappingCurve = AnimationCurve::Linear(0, 0, 10, 1);  // a model of 0 to 10
    flash.color.a = 0;
    object.SetActive(true);  // 0, at once
    bar.Model()->Set(1);     // the first change, at once
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.1f);
    // A duration of 0 must place the pivot directly and leave no running sequence behind.
    bar.Model()->Set(2);  // a move of 0.1: no time, no flash
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.2f);
    EXPECT_EQ(flash.color.a, 0.0f);
    EXPECT_FALSE(bar.AnimationSequence().IsActive());

    bar.Model()->Set(8);  // a move of 0.6: 0.4 s, the flash over 0.8 s
    EXPECT_EQ(flash.color.a, 1.0f);
    // After 0.4 s the pivot has arrived while the flash, lasting twice as long, is half way
    // through and at 1 - 0.75 = 0.25.
    Frames(4);
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.8f);
    EXPECT_NEAR(flash.color.a, 0.25f, 1e-5f);
    Frames(4);
    EXPECT_EQ(flash.color.a, 0.0f);
}

// The duration comes from the share of the range still to travel. From 100 to 200 is half of the
// 200 wide range, so the curve gives 0.5 s, which is five frames. The height is not the bar's to
// change.
TEST_F(FillBarTest, MaskFillBarTweensTheWidthForTheShareMoved) {
    auto& bar = object.AddComponent<MaskFillBar>();
    bar.target = rect;
    bar.widthRange = {100, 300};
    bar.durationByDelta = AnimationCurve::Linear(0, 0, 1, 1);  // a full sweep takes 1 s
    // Matches the width for a model of 0, so activation has no distance to animate.
    rect.SetSizeDelta({100, 40});
    object.SetActive(true);  // 0: already there
    bar.Model()->Set(0.5f);  // half the range: 0.5 s
    Frames(5);
    EXPECT_EQ(rect.SizeDelta().x, 200.0f);
    EXPECT_EQ(rect.SizeDelta().y, 40.0f);
    bar.Model()->Set(2);  // clamped to 300
    Frames(5);
    EXPECT_EQ(rect.SizeDelta().x, 300.0f);
}

// Adds a slider bar to the same inactive object. The slider and text are declared ahead of the bar
// because its initialiser stores them.
struct SliderFillBarTest : FillBarTest {
    Slider& slider = object.AddComponent<Slider>();
    TextView& text = MakeText("Amount");
    SliderFillBar& bar = [this]() -> SliderFillBar& {
        auto& added = object.AddComponent<SliderFillBar>();
        added.slider = slider;
        added.textView = text;
        added.maxAmount = 10;
        added.fillGraphics = {flash};
        added.fillingColor = Color{1, 1, 0, 1};
        added.filledColor = Color{0, 1, 0, 1};
        return added;
    }();
};

// The text drops the fraction, 7.9 showing as 7, while the slider keeps it as 0.79. The colour
// switches once the maximum is reached. The MAX override replaces only the text, so the slider
// still moves to 0.3.
TEST_F(SliderFillBarTest, ShowsTheWholeAmountOutOfTheMaximum) {
    object.SetActive(true);
    bar.Model()->Set(7.9f);
    EXPECT_EQ(Text(text), "7/10");
    EXPECT_FLOAT_EQ(slider.Value(), 0.79f);
    EXPECT_EQ(flash.color, bar.fillingColor);
    bar.Model()->Set(10);
    EXPECT_EQ(Text(text), "10/10");
    EXPECT_EQ(flash.color, bar.filledColor);
    bar.overrideTextToMax = true;
    bar.Model()->Set(3);
    EXPECT_EQ(Text(text), "MAX");
    EXPECT_FLOAT_EQ(slider.Value(), 0.3f);
}

TEST_F(SliderFillBarTest, AChangeDuringAnAnimationRestartsFromThePreviousModel) {
    bar.animateDuration = 1.0f;
    object.SetActive(true);
    bar.Model()->Set(2);
    Frames(10);
    EXPECT_EQ(Text(text), "2/10");
    bar.Model()->Set(8);
    Frames(5);
    EXPECT_EQ(Text(text), "6/10");  // out-quad half way: 2 + 6 x 0.75 = 6.5
    // Interrupts the move at 6.5. The bar first snaps to 8, the model it was heading for, and then
    // animates from there down to 5.
    bar.Model()->Set(5);
    EXPECT_EQ(Text(text), "8/10");  // jumps to the previous model
    EXPECT_FLOAT_EQ(slider.Value(), 0.8f);
    Frames(10);
    EXPECT_EQ(Text(text), "5/10");
    EXPECT_FLOAT_EQ(bar.OldAmount(), 5);

    object.SetActive(false);  // animates down to 0 and keeps it as the last model
    EXPECT_EQ(bar.OldAmount(), 0);
    object.SetActive(true);
    // The amount is shown as a share of the maximum, so a maximum of 0 is rejected with an
    // exception when the model changes.
    bar.maxAmount = 0;
    EXPECT_THROW(bar.Model()->Set(1), Platform::Runtime::InvalidOperationException);
}

// More dividers are supplied than any range needs, so the surplus must be switched off. The number
// left on is the span of the range: 5 for 0 to 5, and 2 for 2 to 4.
TEST_F(FillBarTest, StepsToWholeNumbersWithADividerPerStep) {
    auto& slider = object.AddComponent<Slider>();
    auto& bar = object.AddComponent<FillBarStepToWholeNumbers>();
    TextView& current = MakeText("Current");
    TextView& maximum = MakeText("Max");
    bar.slider = slider;
    bar.currentValueText = current;
    bar.maxValueText = maximum;
    std::vector<GameObject*> dividers;
    for (int i = 0; i < 8; ++i) {
        dividers.push_back(&engine.CreateGameObject("Divider"));
        bar.dividers.emplace_back(dividers.back());
    }
    bar.range = {0, 5};
    bar.useNormalizedValue = true;
    object.SetActive(true);
    EXPECT_TRUE(slider.WholeNumbers());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(dividers[i]->ActiveSelf(), i < 5) << "divider " << i;
    EXPECT_EQ(Text(maximum), "5");
    // Half of 0 to 5 is 2.5, shown as 2. The 3.5 further down shows as 3, which rules out rounding
    // halves to the even number.
    bar.Model()->Set(0.5f);
    EXPECT_EQ(slider.Value(), 2.0f);
    EXPECT_EQ(Text(current), "2");

    bar.SetRange({2, 4});
    bar.Model()->Set(0.75f);  // 2 + 0.75 x 2 = 3.5
    EXPECT_EQ(Text(current), "3");
    EXPECT_EQ(Text(maximum), "4");
    EXPECT_TRUE(dividers[1]->ActiveSelf());
    EXPECT_FALSE(dividers[2]->ActiveSelf());
    bar.useNormalizedValue = false;
    bar.Model()->Set(9);
    EXPECT_EQ(Text(current), "4") << "the slider keeps its range";
    // Disabling only the component drops the slider to the bottom of its range, 2 rather than 0.
    bar.SetEnabled(false);
    EXPECT_EQ(slider.Value(), 2.0f);
}

// The range field stands for the value a scene provides. A SetRange call made while the object is
// still inactive must not be overwritten by it on activation. The texts and dividers stay unset,
// which the bar has to tolerate.
TEST_F(FillBarTest, ARangeSetBeforeLoadingWins) {
    auto& slider = object.AddComponent<Slider>();
    auto& bar = object.AddComponent<FillBarStepToWholeNumbers>();
    bar.slider = slider;
    bar.range = {0, 5};
    bar.SetRange({1, 3});
    object.SetActive(true);
    EXPECT_EQ(slider.MinValue(), 1.0f);
    EXPECT_EQ(slider.MaxValue(), 3.0f);
}

}  // namespace
